#pragma once

#include <memory>

#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"

namespace Windows::UI::Xaml {

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct RoutedEventArgs {};

struct SizeChangedEventArgs {
  Size newSize;
};

using RoutedEventHandler = EventHandler<RoutedEventArgs>;
using SizeChangedEventHandler = EventHandler<SizeChangedEventArgs>;

// A node of the element tree. All the layout there is: an element owns at most one other, which fills it.
class FrameworkElement : public Object {
 public:
  // Raised from the host's loop each time the element has entered the window's tree, inner elements first.
  Event<RoutedEventHandler>& Loaded() { return _loaded; }
  Event<SizeChangedEventHandler>& SizeChanged() { return _sizeChanged; }

 protected:
  const std::shared_ptr<FrameworkElement>& Content() const { return _content; }
  void Content(std::shared_ptr<FrameworkElement> value);

  // Each of these applies to the element and to all inside it.
  virtual void EnterWindow();
  virtual void LeaveWindow();
  void Resize(Size size);

 private:
  enum class State { OUTSIDE_WINDOW, AWAITING_LOADED, LOADED };

  void ResizeContent();
  void RaiseLoadedIfAwaited();

  Event<RoutedEventHandler> _loaded;
  Event<SizeChangedEventHandler> _sizeChanged;
  std::shared_ptr<FrameworkElement> _content;
  State _state = State::OUTSIDE_WINDOW;
  Size _size;
};

}  // namespace Windows::UI::Xaml
