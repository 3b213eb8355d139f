#include "platform/xaml/FrameworkElement.h"

#include <utility>

#include "platform/xaml/Host.h"

namespace Windows::UI::Xaml {

void FrameworkElement::Content(std::shared_ptr<FrameworkElement> value) {
  const auto previous = std::exchange(_content, std::move(value));
  if (_state == State::OUTSIDE_WINDOW) {
    return;
  }
  if (previous) {
    previous->LeaveWindow();
  }
  if (_content) {
    _content->EnterWindow();
    ResizeContent();
  }
}

void FrameworkElement::EnterWindow() {
  _state = State::AWAITING_LOADED;
  if (_content) {
    _content->EnterWindow();
  }
  Host::Current().Post([weak = weak_from_this()] {
    if (const auto element = std::static_pointer_cast<FrameworkElement>(weak.lock())) {
      element->RaiseLoadedIfAwaited();
    }
  });
}

void FrameworkElement::LeaveWindow() {
  _state = State::OUTSIDE_WINDOW;
  if (_content) {
    _content->LeaveWindow();
  }
}

void FrameworkElement::Resize(Size size) {
  if (std::exchange(_size, size) != size) {
    _sizeChanged.Raise(*this, SizeChangedEventArgs{size});
  }
  ResizeContent();
}

void FrameworkElement::ResizeContent() {
  // Held, because a handler further in may replace the content.
  if (const auto content = _content) {
    content->Resize(_size);
  }
}

void FrameworkElement::RaiseLoadedIfAwaited() {
  if (_state == State::AWAITING_LOADED) {
    _state = State::LOADED;
    _loaded.Raise(*this, RoutedEventArgs{});
  }
}

}  // namespace Windows::UI::Xaml
