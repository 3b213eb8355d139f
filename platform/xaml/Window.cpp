#include "platform/xaml/Window.h"

namespace Windows::UI::Xaml {
namespace {

Window* currentWindow = nullptr;

}  // namespace

Window::Window(Host& host) : _host(host) {
  FrameworkElement::EnterWindow();
  currentWindow = this;
}

Window::~Window() {
  // An element that is shared elsewhere must not keep its hold on the host.
  FrameworkElement::LeaveWindow();
  currentWindow = nullptr;
}

Window& Window::Current() {
  if (currentWindow == nullptr) {
    throw InvalidOperationError(u"The application has no window");
  }
  return *currentWindow;
}

void Window::Activate() {
  _host.ShowWindow();
}

}  // namespace Windows::UI::Xaml
