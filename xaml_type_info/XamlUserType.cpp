#include "xaml_type_info/XamlUserType.h"

#include <algorithm>
#include <cstddef>

#include "platform/foundation/Int32.h"
#include "platform/foundation/Unicode.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

IXamlMember* XamlUserType::ContentProperty() const {
  return _provider.GetMemberByLongName(_contentPropertyName);
}

IXamlMember* XamlUserType::GetMember(const String& name) const {
  const String* longName = _memberNames ? _memberNames->Find(name) : nullptr;
  return longName != nullptr ? _provider.GetMemberByLongName(*longName) : nullptr;
}

IXamlType* XamlUserType::ItemType() const {
  return _provider.GetXamlTypeByName(_itemTypeName);
}

IXamlType* XamlUserType::KeyType() const {
  return _provider.GetXamlTypeByName(_keyTypeName);
}

ObjectPtr XamlUserType::ActivateInstance() const {
  return _activator();
}

void XamlUserType::AddToMap(const ObjectPtr& instance, const ObjectPtr& key, const ObjectPtr& item) const {
  _dictionaryAdd(instance, key, item);
}

void XamlUserType::AddToVector(const ObjectPtr& instance, const ObjectPtr& item) const {
  _collectionAdd(instance, item);
}

void XamlUserType::RunInitializer() const {
  UnderlyingType().RunStaticInitializer();
}

ObjectPtr XamlUserType::CreateFromString(const String& input) const {
  if (_boxedType != nullptr) {
    return _boxInstance(_boxedType->CreateFromString(input));
  }
  if (_createFromStringMethod) {
    return _createFromStringMethod(input);
  }
  if (!_enumValues) {
    throw Windows::InvalidArgumentError(input, FullName());
  }
  try {
    return Windows::Box(CombineEnumValues(input.View()));
  } catch (const Windows::FormatError&) {
    throw Windows::InvalidArgumentError(input, FullName());
  }
}

void XamlUserType::AddMemberName(const String& shortName) {
  if (!_memberNames) {
    _memberNames.emplace();
  }
  _memberNames->Add(shortName, FullName() + u"." + shortName);
}

void XamlUserType::AddEnumValue(const String& name, ObjectPtr value) {
  if (!_enumValues) {
    _enumValues.emplace();
  }
  _enumValues->Add(name, std::move(value));
}

std::int32_t XamlUserType::CombineEnumValues(std::u16string_view list) const {
  std::int32_t combined = 0;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(u',', start), list.size());
    combined |= EnumValueOf(Windows::Trim(list.substr(start, end - start)));
    start = end + 1;
  }
  return combined;
}

std::int32_t XamlUserType::EnumValueOf(std::u16string_view key) const {
  if (const ObjectPtr* value = _enumValues->Find(key)) {
    return Windows::ToInt32(*value);
  }
  if (const auto number = Windows::ParseInt32IfNumber(key)) {
    return *number;
  }
  for (const auto& [name, value] : _enumValues->Entries()) {
    if (Windows::EqualsIgnoringCase(name.View(), key)) {
      return Windows::ToInt32(value);
    }
  }
  return 0;
}

}  // namespace Ondavel::Ondavel_XamlTypeInfo
