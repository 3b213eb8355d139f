#include "platform/xaml/Frame.h"

#include <memory>

#include "platform/xaml/Application.h"

namespace Windows::UI::Xaml::Controls {
namespace {

std::shared_ptr<Page> CreatePage(TypeIdentity pageType) {
  const Markup::IXamlType* type = Application::MetadataProvider().GetXamlType(pageType);
  if (type == nullptr) {
    throw Error(u"The application does not describe the type " + pageType.FullName());
  }
  const ObjectPtr instance = type->ActivateInstance();
  return Share(Cast<Page>(instance.get()));
}

}  // namespace

bool Frame::Navigate(TypeIdentity sourcePageType, const ObjectPtr& parameter) {
  std::shared_ptr<Page> page;
  try {
    page = CreatePage(sourcePageType);
  } catch (...) {
    // Raised inside this block, so that a handler's error takes the one being handled for its cause.
    NavigationFailedEventArgs e(sourcePageType);
    _navigationFailed.Raise(*this, e);
    if (!e.Handled()) {
      throw;
    }
    return false;
  }
  page->NavigationParameter(parameter);
  Content(page);
  return true;
}

}  // namespace Windows::UI::Xaml::Controls
