#include "platform/foundation/TypeIdentity.h"

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

bool TypeIdentity::operator==(const TypeIdentity& other) const {
  if (IsNull() || other.IsNull()) {
    return IsNull() == other.IsNull();
  }
  return _definition->kind == other._definition->kind && FullName() == other.FullName();
}

std::size_t TypeIdentity::Hash() const {
  return IsNull() ? 0 : FullName().Hash();
}

const String& TypeIdentity::FullName() const {
  return RequireDefinition().fullName;
}

bool TypeIdentity::IsExactTypeOf(const Object& object) const {
  return RequireDefinition().nativeType == typeid(object);
}

void TypeIdentity::RunStaticInitializer() const {
  Definition& definition = RequireDefinition();
  if (definition.staticInitializer != nullptr) {
    std::call_once(definition.initialized, definition.staticInitializer);
  }
}

TypeIdentity::Definition& TypeIdentity::RequireDefinition() const {
  if (IsNull()) {
    throw NullReferenceError(u"The type identity is null");
  }
  return *_definition;
}

}  // namespace Windows::inline Foundation
