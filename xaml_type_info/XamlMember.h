#pragma once

#include <utility>

#include "xaml_type_info/Vocabulary.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

class XamlTypeInfoProvider;

// Describes one member of an application type. Any thread may replace Getter and Setter at any time, with effect from
// the next call on; the rest of the configuration is not synchronised.
class XamlMember : public IXamlMember {
 public:
  // Does not own the registry, which resolves the two type names anew on each query.
  XamlMember(XamlTypeInfoProvider& provider, String name, String typeName)
      : _provider(provider), _name(std::move(name)), _typeName(std::move(typeName)) {}

  String Name() const final { return _name; }
  IXamlType* Type() const final;
  void SetTargetTypeName(String targetTypeName) { _targetTypeName = std::move(targetTypeName); }
  IXamlType* TargetType() const final;

  void SetIsAttachable() { _isAttachable = true; }
  bool IsAttachable() const final { return _isAttachable; }
  void SetIsDependencyProperty() { _isDependencyProperty = true; }
  bool IsDependencyProperty() const final { return _isDependencyProperty; }
  void SetIsReadOnly() { _isReadOnly = true; }
  bool IsReadOnly() const final { return _isReadOnly; }

  Callables::Getter Getter() const { return _getter.AtomicLoad(); }
  void Getter(Callables::Getter value) { _getter.AtomicStore(std::move(value)); }
  // Raises InvalidOperationError without a Getter.
  ObjectPtr GetValue(const ObjectPtr& instance) const final;

  Callables::Setter Setter() const { return _setter.AtomicLoad(); }
  void Setter(Callables::Setter value) { _setter.AtomicStore(std::move(value)); }
  // Raises InvalidOperationError without a Setter. IsReadOnly does not stop it.
  void SetValue(const ObjectPtr& instance, const ObjectPtr& value) const final;

 private:
  XamlTypeInfoProvider& _provider;
  String _name;
  bool _isAttachable = false;
  bool _isDependencyProperty = false;
  bool _isReadOnly = false;
  String _typeName;
  String _targetTypeName;
  Callables::Getter _getter;
  Callables::Setter _setter;
};

}  // namespace Ondavel::Ondavel_XamlTypeInfo
