#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/foundation/Box.h"
#include "platform/foundation/Dictionary.h"
#include "xaml_type_info/Vocabulary.h"
#include "xaml_type_info/XamlSystemBaseType.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

class XamlTypeInfoProvider;

// Describes one of the application's own types. It is configured on one thread before it is handed out; after that
// nothing writes it, and any thread may query it. An operation whose callable is empty raises NullReferenceError.
class XamlUserType : public XamlSystemBaseType, public IXamlType2 {
 public:
  // Owns neither the registry, which resolves every name anew on each query, nor the base type, which may be null.
  XamlUserType(XamlTypeInfoProvider& provider, String fullName, TypeIdentity fullType, IXamlType* baseType)
      : XamlSystemBaseType(std::move(fullName), fullType), _provider(provider), _baseType(baseType) {}

  IXamlType* BaseType() const override { return _baseType; }
  IXamlMember* ContentProperty() const override;
  IXamlMember* GetMember(const String& name) const override;
  bool IsArray() const override { return _isArray; }
  bool IsCollection() const override { return static_cast<bool>(_collectionAdd); }
  bool IsConstructible() const override { return static_cast<bool>(_activator); }
  bool IsDictionary() const override { return static_cast<bool>(_dictionaryAdd); }
  bool IsMarkupExtension() const override { return _isMarkupExtension; }
  bool IsBindable() const override { return _isBindable; }
  bool IsReturnTypeStub() const override { return _isReturnTypeStub; }
  bool IsLocalType() const override { return _isLocalType; }
  IXamlType* ItemType() const override;
  IXamlType* KeyType() const override;
  ObjectPtr ActivateInstance() const override;
  void AddToMap(const ObjectPtr& instance, const ObjectPtr& key, const ObjectPtr& item) const override;
  void AddToVector(const ObjectPtr& instance, const ObjectPtr& item) const override;
  void RunInitializer() const override;

  // Converts by the first of these that is configured, and raises InvalidArgumentError if none is:
  //  - the boxed type, followed by BoxInstance;
  //  - CreateFromStringMethod;
  //  - the enumeration values, giving the bitwise OR of a comma-separated list as a boxed std::int32_t. An item is an
  //    exact name, or else a decimal number, or else a name in other letter case, or else counts as 0.
  ObjectPtr CreateFromString(const String& input) const override;

  IXamlType* BoxedType() const final { return _boxedType; }

  void SetIsArray() { _isArray = true; }
  void SetIsMarkupExtension() { _isMarkupExtension = true; }
  void SetIsBindable() { _isBindable = true; }
  void SetIsReturnTypeStub() { _isReturnTypeStub = true; }
  void SetIsLocalType() { _isLocalType = true; }
  void SetBoxedType(IXamlType* boxedType) { _boxedType = boxedType; }
  void SetContentPropertyName(String contentPropertyName) { _contentPropertyName = std::move(contentPropertyName); }
  void SetItemTypeName(String itemTypeName) { _itemTypeName = std::move(itemTypeName); }
  void SetKeyTypeName(String keyTypeName) { _keyTypeName = std::move(keyTypeName); }

  // Both raise InvalidArgumentError for a name that is null or already present.
  void AddMemberName(const String& shortName);
  void AddEnumValue(const String& name, ObjectPtr value);

  Callables::Activator Activator() const { return _activator; }
  void Activator(Callables::Activator value) { _activator = std::move(value); }
  AddToCollection CollectionAdd() const { return _collectionAdd; }
  void CollectionAdd(AddToCollection value) { _collectionAdd = std::move(value); }
  AddToDictionary DictionaryAdd() const { return _dictionaryAdd; }
  void DictionaryAdd(AddToDictionary value) { _dictionaryAdd = std::move(value); }
  Callables::CreateFromStringMethod CreateFromStringMethod() const { return _createFromStringMethod; }
  void CreateFromStringMethod(Callables::CreateFromStringMethod value) { _createFromStringMethod = std::move(value); }
  BoxInstanceMethod BoxInstance() const { return _boxInstance; }
  void BoxInstance(BoxInstanceMethod value) { _boxInstance = std::move(value); }

  // Fits BoxInstance. Raises NullReferenceError for null, and InvalidCastError unless the object holds exactly a T.
  template <typename T>
  static ObjectPtr BoxType(const ObjectPtr& instance) {
    return Windows::Box(Windows::Unbox<T>(instance));
  }

 private:
  std::int32_t CombineEnumValues(std::u16string_view list) const;
  std::int32_t EnumValueOf(std::u16string_view key) const;

  XamlTypeInfoProvider& _provider;
  IXamlType* _baseType;
  bool _isArray = false;
  bool _isMarkupExtension = false;
  bool _isBindable = false;
  bool _isReturnTypeStub = false;
  bool _isLocalType = false;
  IXamlType* _boxedType = nullptr;
  String _contentPropertyName;
  String _itemTypeName;
  String _keyTypeName;
  std::optional<Windows::Dictionary<String, String>> _memberNames;
  std::optional<Windows::Dictionary<String, ObjectPtr>> _enumValues;
  Callables::Activator _activator;
  AddToCollection _collectionAdd;
  AddToDictionary _dictionaryAdd;
  Callables::CreateFromStringMethod _createFromStringMethod;
  BoxInstanceMethod _boxInstance;
};

}  // namespace Ondavel::Ondavel_XamlTypeInfo
