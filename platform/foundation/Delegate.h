#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

template <typename Signature>
class Delegate;

// Refers to one operation, or is empty. Unlike those of a std::function, its copies share that operation.
template <typename Result, typename... Arguments>
class Delegate<Result(Arguments...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <typename Callable>
  Delegate(Callable callable) requires(!std::same_as<Callable, Delegate> &&
                                       std::is_invocable_r_v<Result, Callable&, Arguments...>) {
    if (Operation operation = std::move(callable)) {
      _operation = std::make_shared<const Operation>(std::move(operation));
    }
  }

  explicit operator bool() const { return _operation != nullptr; }

  // Raises NullReferenceError when empty. The operation may replace this delegate while it runs.
  Result operator()(Arguments... arguments) const {
    const std::shared_ptr<const Operation> operation = _operation;
    if (!operation) {
      throw NullReferenceError(u"The callable is empty");
    }
    return (*operation)(std::forward<Arguments>(arguments)...);
  }

  // Copying and assignment for a delegate that threads read and replace at the same time. They use the free functions
  // because std::atomic<std::shared_ptr> races with itself in GCC 12.2, as ThreadSanitizer shows; GCC 13 can have it.
  Delegate AtomicLoad() const {
    Delegate copy;
    copy._operation = std::atomic_load(&_operation);
    return copy;
  }
  void AtomicStore(Delegate value) { std::atomic_store(&_operation, std::move(value._operation)); }

 private:
  using Operation = std::function<Result(Arguments...)>;

  std::shared_ptr<const Operation> _operation;
};

}  // namespace Windows::inline Foundation
