#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/foundation/Int32.h"
#include "platform/foundation/Object.h"

namespace Windows::inline Foundation {

// An object that holds one immutable value.
class BoxedValue : public Object {
 public:
  virtual std::int32_t ToInt32() const = 0;
};

template <typename T>
class Boxed final : public BoxedValue {
 public:
  explicit Boxed(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  std::int32_t ToInt32() const override {
    if constexpr (std::is_enum_v<T>) {
      return NarrowToInt32(static_cast<std::underlying_type_t<T>>(_value));
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      return NarrowToInt32(_value);
    } else if constexpr (std::same_as<T, String>) {
      return _value.IsNull() ? 0 : ParseInt32(_value.View());
    } else {
      throw InvalidCastError(u"The value has no integer meaning");
    }
  }

 private:
  T _value;
};

template <typename T>
ObjectPtr Box(T value) {
  return std::make_shared<Boxed<T>>(std::move(value));
}

// Raises NullReferenceError for null, and InvalidCastError unless the object holds exactly a T.
template <typename T>
T Unbox(const ObjectPtr& object) {
  return Cast<Boxed<T>>(object.get()).Value();
}

// Null gives 0, an integer or enumeration its value, and a text the number that it spells. Raises OverflowError when
// that is out of range, FormatError for any other text and InvalidCastError for any other object.
inline std::int32_t ToInt32(const ObjectPtr& object) {
  return object ? Cast<BoxedValue>(object.get()).ToInt32() : 0;
}

}  // namespace Windows::inline Foundation
