#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/foundation/Delegate.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Uri.h"
#include "platform/xaml/Controls.h"
#include "platform/xaml/LaunchActivatedEventArgs.h"
#include "platform/xaml/MarkupContracts.h"
#include "platform/xaml/SuspendingOperation.h"

namespace Windows::UI::Xaml {

namespace Controls::Primitives {
enum class ComponentResourceLocation { Application = 0 };
}

struct ApplicationInitializationCallbackParams {};
using ApplicationInitializationCallback = Delegate<void(const ApplicationInitializationCallbackParams&)>;

// The base of the application object.
class Application : public Object {
 public:
  // Has the callback create the application object, then runs that on the current host. Returns when it has been
  // suspended, and raises any error that reaches the host. The window and the object go when Start ends.
  static void Start(const ApplicationInitializationCallback& callback);

  // For the start callback: creates the application object, which the platform then keeps alive.
  template <std::derived_from<Application> T>
  static void Create() {
    _current = std::make_unique<T>();
  }

  // The application object in its role as provider. Raises an Error if there is no such object.
  static Markup::IXamlMetadataProvider& MetadataProvider();

  // Builds the tree that a markup file of the package describes onto the component, an IComponentConnector that may
  // still be under construction. On failure the component's content stays, and the Error names the file and has the
  // fault as its cause.
  static void LoadComponent(Controls::Page& component, const Uri& resourceLocator,
                            Controls::Primitives::ComponentResourceLocation location);

  Event<EventHandler<ApplicationModel::SuspendingEventArgs>>& Suspending() { return _suspending; }

  // For the host. `onSuspended` is called once the handlers have returned and all their deferrals are complete.
  void Launch(const ApplicationModel::LaunchActivatedEventArgs& e) { OnLaunched(e); }
  void Suspend(std::function<void()> onSuspended);

 protected:
  virtual void OnLaunched(const ApplicationModel::LaunchActivatedEventArgs& e) = 0;

 private:
  static Application& Current();

  static std::unique_ptr<Application> _current;

  Event<EventHandler<ApplicationModel::SuspendingEventArgs>> _suspending;
};

}  // namespace Windows::UI::Xaml
