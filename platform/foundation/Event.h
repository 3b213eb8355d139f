#pragma once

#include <utility>
#include <vector>

#include "platform/foundation/Delegate.h"
#include "platform/foundation/Object.h"

namespace Windows::inline Foundation {

template <typename Args>
using EventHandler = Delegate<void(Object& sender, Args& e)>;

// For use on one thread. A subscription lasts as long as the event.
template <typename Handler>
class Event {
 public:
  void Subscribe(Handler handler) { _handlers.push_back(std::move(handler)); }

  // Calls the handlers in the order of their subscription. An error from one skips the rest and reaches the caller.
  void Raise(Object& sender, auto&& e) const {
    // A copy, because a handler may subscribe another.
    for (const Handler& handler : std::vector(_handlers)) {
      handler(sender, e);
    }
  }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace Windows::inline Foundation
