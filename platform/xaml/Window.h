#pragma once

#include "platform/xaml/FrameworkElement.h"
#include "platform/xaml/Host.h"

namespace Windows::UI::Xaml {

// The application's one window, and the root of the element tree.
class Window final : public FrameworkElement {
 public:
  ~Window() override;

  // Raises InvalidOperationError outside Application::Start.
  static Window& Current();

  using FrameworkElement::Content;

  // Shows the window, or brings it to the front.
  void Activate();

  // For the host to call when the room inside the window has changed.
  using FrameworkElement::Resize;

 private:
  friend class Application;
  explicit Window(Host& host);

  Host& _host;
};

}  // namespace Windows::UI::Xaml
