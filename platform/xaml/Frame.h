#pragma once

#include "platform/foundation/Event.h"
#include "platform/foundation/TypeIdentity.h"
#include "platform/xaml/Controls.h"
#include "platform/xaml/NavigationFailedEventArgs.h"

namespace Windows::UI::Xaml::Controls {

// Shows one page at a time.
class Frame final : public ContentControl {
 public:
  // An Error that a handler raises has the reason for the failure as its cause.
  Event<EventHandler<NavigationFailedEventArgs>>& NavigationFailed() { return _navigationFailed; }

  // Replaces the content with a new page, made through the application's metadata provider. If none can be made, the
  // content stays and NavigationFailed is raised. Then the result is false if a handler marks the failure as handled,
  // and otherwise its reason is raised.
  bool Navigate(TypeIdentity sourcePageType, const ObjectPtr& parameter);

 private:
  Event<EventHandler<NavigationFailedEventArgs>> _navigationFailed;
};

}  // namespace Windows::UI::Xaml::Controls
