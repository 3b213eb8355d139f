#pragma once

#include <memory>

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

// The base of whatever crosses the platform's contracts as "an object". An object is never copied.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 protected:
  Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

// Raises NullReferenceError for null, and InvalidCastError for an object that is no T.
template <typename T>
T& Cast(Object* object) {
  if (object == nullptr) {
    throw NullReferenceError(u"The object is null");
  }
  auto* result = dynamic_cast<T*>(object);
  if (result == nullptr) {
    throw InvalidCastError(u"The object is not of the required class");
  }
  return *result;
}

// A further owner of an object that a shared pointer already owns.
template <typename T>
std::shared_ptr<T> Share(T& object) {
  return {object.shared_from_this(), &object};
}

}  // namespace Windows::inline Foundation
