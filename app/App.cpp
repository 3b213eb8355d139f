#include "app/App.h"

#include <memory>

#include "app/MainPage.h"
#include "platform/foundation/Box.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/Window.h"

namespace Ondavel {

App::App() {
  InitializeComponent();
  Suspending().Subscribe(OnSuspending);
}

void App::InitializeComponent() {
  _contentLoaded = true;
}

Markup::IXamlType* App::GetXamlType(TypeIdentity type) {
  return _AppProvider().GetXamlType(type);
}

Markup::IXamlType* App::GetXamlType(const String& fullName) {
  return _AppProvider().GetXamlType(fullName);
}

std::vector<Markup::XmlnsDefinition> App::GetXmlnsDefinitions() {
  return _AppProvider().GetXmlnsDefinitions();
}

void App::OnLaunched(const Windows::ApplicationModel::LaunchActivatedEventArgs& e) {
  auto rootFrame = std::dynamic_pointer_cast<Controls::Frame>(Xaml::Window::Current().Content());
  if (!rootFrame) {
    rootFrame = std::make_shared<Controls::Frame>();
    rootFrame->NavigationFailed().Subscribe(OnNavigationFailed);
    Xaml::Window::Current().Content(rootFrame);
  }
  if (e.PrelaunchActivated()) {
    return;
  }
  if (!rootFrame->Content()) {
    rootFrame->Navigate(TypeIdentity::Of<MainPage>(), Windows::Box(e.Arguments()));
  }
  Xaml::Window::Current().Activate();
}

void App::OnNavigationFailed(Object& /*sender*/, const Xaml::NavigationFailedEventArgs& e) {
  throw Windows::Error(u"Failed to load Page " + e.SourcePageType().FullName());
}

void App::OnSuspending(Object& /*sender*/, const Windows::ApplicationModel::SuspendingEventArgs& e) {
  e.SuspendingOperation().GetDeferral().Complete();
}

}  // namespace Ondavel
