#pragma once

#include <cstddef>
#include <mutex>
#include <string_view>
#include <typeinfo>

#include "platform/foundation/Object.h"
#include "platform/foundation/String.h"

namespace Windows::inline Foundation {

enum class TypeKind { PLATFORM, APPLICATION };

// What a class says of itself, in a static member named TYPE, to have a type identity.
struct TypeDeclaration {
  std::u16string_view fullName;
  TypeKind kind;
  void (*staticInitializer)() = nullptr;
};

// Identifies a type by its full name and kind, or is null. Safe to use from any thread.
class TypeIdentity {
 public:
  TypeIdentity() = default;

  template <typename T>
  static TypeIdentity Of() {
    static Definition definition{T::TYPE.fullName, T::TYPE.kind, T::TYPE.staticInitializer, typeid(T), {}};
    return TypeIdentity(&definition);
  }

  bool IsNull() const { return _definition == nullptr; }
  bool operator==(const TypeIdentity& other) const;
  std::size_t Hash() const;

  // These three raise NullReferenceError for the null identity.
  const String& FullName() const;
  bool IsExactTypeOf(const Object& object) const;
  // Runs it unless it has run before, or the type has none.
  void RunStaticInitializer() const;

 private:
  struct Definition {
    String fullName;
    TypeKind kind;
    void (*staticInitializer)();
    const std::type_info& nativeType;
    std::once_flag initialized;
  };

  explicit TypeIdentity(Definition* definition) : _definition(definition) {}
  Definition& RequireDefinition() const;

  Definition* _definition = nullptr;
};

}  // namespace Windows::inline Foundation
