#pragma once

#include <cstdint>
#include <vector>

#include "platform/foundation/Object.h"
#include "platform/foundation/String.h"
#include "platform/foundation/TypeIdentity.h"

// What an application implements so that the platform can find its types and wire its markup. Descriptors are lent:
// each lives as long as the provider that it came from. A query that finds nothing gives null.
namespace Windows::UI::Xaml::Markup {

class IXamlMember;

class IXamlType {
 public:
  virtual ~IXamlType() = default;

  virtual IXamlType* BaseType() const = 0;
  virtual IXamlMember* ContentProperty() const = 0;
  virtual String FullName() const = 0;
  virtual bool IsArray() const = 0;
  virtual bool IsCollection() const = 0;
  virtual bool IsConstructible() const = 0;
  virtual bool IsDictionary() const = 0;
  virtual bool IsMarkupExtension() const = 0;
  virtual bool IsBindable() const = 0;
  virtual IXamlType* ItemType() const = 0;
  virtual IXamlType* KeyType() const = 0;
  virtual TypeIdentity UnderlyingType() const = 0;
  virtual ObjectPtr ActivateInstance() const = 0;
  virtual ObjectPtr CreateFromString(const String& input) const = 0;
  virtual IXamlMember* GetMember(const String& name) const = 0;
  virtual void AddToVector(const ObjectPtr& instance, const ObjectPtr& item) const = 0;
  virtual void AddToMap(const ObjectPtr& instance, const ObjectPtr& key, const ObjectPtr& item) const = 0;
  virtual void RunInitializer() const = 0;
};

class IXamlType2 {
 public:
  virtual ~IXamlType2() = default;

  virtual IXamlType* BoxedType() const = 0;
};

class IXamlMember {
 public:
  virtual ~IXamlMember() = default;

  virtual bool IsAttachable() const = 0;
  virtual bool IsDependencyProperty() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual String Name() const = 0;
  virtual IXamlType* TargetType() const = 0;
  virtual IXamlType* Type() const = 0;
  virtual ObjectPtr GetValue(const ObjectPtr& instance) const = 0;
  virtual void SetValue(const ObjectPtr& instance, const ObjectPtr& value) const = 0;
};

struct XmlnsDefinition {
  String xmlNamespace;
  String codeNamespace;
};

class IXamlMetadataProvider {
 public:
  virtual ~IXamlMetadataProvider() = default;

  virtual IXamlType* GetXamlType(TypeIdentity type) = 0;
  virtual IXamlType* GetXamlType(const String& fullName) = 0;
  virtual std::vector<XmlnsDefinition> GetXmlnsDefinitions() = 0;

  // The contract's own name for the query that providers implement as an overload.
  IXamlType* GetXamlTypeByFullName(const String& fullName) { return GetXamlType(fullName); }
};

// A target is a plain pointer because the root of the markup is connected from inside its constructor, before any
// shared pointer owns it. Every other target can be kept with Share.
class IComponentConnector {
 public:
  virtual ~IComponentConnector() = default;

  virtual void Connect(std::int32_t connectionId, Object* target) = 0;
};

class IComponentConnector2 {
 public:
  virtual ~IComponentConnector2() = default;

  virtual IComponentConnector* GetBindingConnector(std::int32_t connectionId, Object* target) = 0;
};

}  // namespace Windows::UI::Xaml::Markup
