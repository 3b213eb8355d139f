#pragma once

#include <utility>

#include "platform/foundation/Errors.h"
#include "xaml_type_info/Vocabulary.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

// Describes a type of the platform's own by its full name and identity. Every other query raises NotImplementedError.
// Immutable, and so safe to call from any thread.
class XamlSystemBaseType : public IXamlType {
 public:
  XamlSystemBaseType(String fullName, TypeIdentity underlyingType)
      : _fullName(std::move(fullName)), _underlyingType(underlyingType) {}

  String FullName() const final { return _fullName; }
  TypeIdentity UnderlyingType() const final { return _underlyingType; }

  IXamlType* BaseType() const override { NotImplemented(); }
  IXamlMember* ContentProperty() const override { NotImplemented(); }
  IXamlMember* GetMember(const String& /*name*/) const override { NotImplemented(); }
  bool IsArray() const override { NotImplemented(); }
  bool IsCollection() const override { NotImplemented(); }
  bool IsConstructible() const override { NotImplemented(); }
  bool IsDictionary() const override { NotImplemented(); }
  bool IsMarkupExtension() const override { NotImplemented(); }
  bool IsBindable() const override { NotImplemented(); }
  virtual bool IsReturnTypeStub() const { NotImplemented(); }
  virtual bool IsLocalType() const { NotImplemented(); }
  IXamlType* ItemType() const override { NotImplemented(); }
  IXamlType* KeyType() const override { NotImplemented(); }
  ObjectPtr ActivateInstance() const override { NotImplemented(); }
  void AddToMap(const ObjectPtr& /*instance*/, const ObjectPtr& /*key*/, const ObjectPtr& /*item*/) const override {
    NotImplemented();
  }
  void AddToVector(const ObjectPtr& /*instance*/, const ObjectPtr& /*item*/) const override { NotImplemented(); }
  void RunInitializer() const override { NotImplemented(); }
  ObjectPtr CreateFromString(const String& /*input*/) const override { NotImplemented(); }

 private:
  [[noreturn]] static void NotImplemented() { throw Windows::NotImplementedError(); }

  String _fullName;
  TypeIdentity _underlyingType;
};

}  // namespace Ondavel::Ondavel_XamlTypeInfo
