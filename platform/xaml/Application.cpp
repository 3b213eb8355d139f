/*
 * Governs the life of the application object. Start makes the window, lets the callback create the
 * object and then gives it to the host, which launches and later suspends it. The object is held
 * in one static pointer, which the other static methods reach through Current.
 */
#include "platform/xaml/Application.h"

#include <filesystem>
#include <utility>

#include "platform/xaml/Host.h"
#include "platform/xaml/MarkupLoader.h"
#include "platform/xaml/Window.h"

namespace Windows::UI::Xaml {

std::unique_ptr<Application> Application::_current;

void Application::Start(const ApplicationInitializationCallback& callback) {
  // Declared before the window, so that the application object outlives the elements that hold its handlers.
  const struct ReleaseOnExit {
    // This also runs when the callback or the host throws, so the object never outlives Start.
    ~ReleaseOnExit() { _current.reset(); }
  } releaseOnExit;

  Host& host = Host::Current();
  Window window(host);
  callback({});
  // Current raises an error here if the callback created no object.
  host.Run(Current());
}

Markup::IXamlMetadataProvider& Application::MetadataProvider() {
  return Cast<Markup::IXamlMetadataProvider>(&Current());
}

void Application::LoadComponent(Controls::Page& component, const Uri& resourceLocator,
                                Controls::Primitives::ComponentResourceLocation /*location*/) {
  const std::filesystem::path file = Host::Current().Package().Resolve(resourceLocator);
  try {
    Markup::LoadMarkup(file, component, MetadataProvider());
  } catch (const Error&) {
    throw Error(u"Cannot load " + String::FromUtf8(file.native()));
  }
}

void Application::Suspend(std::function<void()> onSuspended) {
  const auto operation = std::make_shared<ApplicationModel::SuspendingOperation>(std::move(onSuspended));
  // Held while the handlers run, so that one that completes its own deferral at once does not end
  // the operation before the next has been called. With no handlers, completing this one ends it.
  ApplicationModel::SuspendingDeferral whileHandlersRun = operation->GetDeferral();
  _suspending.Raise(*this, ApplicationModel::SuspendingEventArgs(*operation));
  whileHandlersRun.Complete();
}

Application& Application::Current() {
  if (!_current) {
    throw InvalidOperationError(u"No application object has been created");
  }
  return *_current;
}

}  // namespace Windows::UI::Xaml
