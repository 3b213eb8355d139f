#include "xaml_type_info/XamlTypeInfoProvider.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/MainPage.h"
#include "platform/xaml/Controls.h"
#include "xaml_type_info/XamlSystemBaseType.h"
#include "xaml_type_info/XamlUserType.h"

namespace Ondavel::Ondavel_XamlTypeInfo {
namespace {

using Windows::UI::Xaml::Controls::Page;
using Windows::UI::Xaml::Controls::UserControl;

constexpr std::int32_t NOT_IN_TABLE = -1;
constexpr std::int32_t MAIN_PAGE_INDEX = 0;

std::int32_t IndexOf(const auto& table, const auto& entry) {
  const std::ptrdiff_t index = std::ranges::find(table, entry) - table.begin();
  return index < std::ssize(table) ? static_cast<std::int32_t>(index) : NOT_IN_TABLE;
}

}  // namespace

IXamlType* XamlTypeInfoProvider::GetXamlTypeByType(TypeIdentity type) {
  const std::scoped_lock lock(_typeMonitor);
  if (const auto* cached = _xamlTypeCacheByType.Find(type)) {
    return *cached;
  }
  return CreateAndCacheXamlType(LookupTypeIndexByType(type));
}

IXamlType* XamlTypeInfoProvider::GetXamlTypeByName(const String& typeName) {
  if (typeName.IsNullOrEmpty()) {
    return nullptr;
  }
  const std::scoped_lock lock(_typeMonitor);
  if (const auto* cached = _xamlTypeCacheByName.Find(typeName)) {
    return cached->get();
  }
  return CreateAndCacheXamlType(LookupTypeIndexByName(typeName));
}

IXamlMember* XamlTypeInfoProvider::GetMemberByLongName(const String& longMemberName) {
  if (longMemberName.IsNullOrEmpty()) {
    return nullptr;
  }
  const std::scoped_lock lock(_memberMonitor);
  if (const auto* cached = _xamlMembers.Find(longMemberName)) {
    return cached->get();
  }
  return CreateXamlMember(longMemberName);
}

void XamlTypeInfoProvider::InitTypeTables() {
  const std::array types{TypeIdentity::Of<MainPage>(), TypeIdentity::Of<Page>(), TypeIdentity::Of<UserControl>()};
  _typeNameTable = {types[0].FullName(), types[1].FullName(), types[2].FullName()};
  _typeTable = types;
}

std::int32_t XamlTypeInfoProvider::LookupTypeIndexByName(const String& typeName) {
  if (!_typeNameTable) {
    InitTypeTables();
  }
  return IndexOf(*_typeNameTable, typeName);
}

std::int32_t XamlTypeInfoProvider::LookupTypeIndexByType(TypeIdentity type) {
  if (!_typeTable) {
    InitTypeTables();
  }
  return IndexOf(*_typeTable, type);
}

std::unique_ptr<IXamlType> XamlTypeInfoProvider::CreateXamlType(std::int32_t typeIndex) {
  const String& fullName = _typeNameTable->at(static_cast<std::size_t>(typeIndex));
  const TypeIdentity type = _typeTable->at(static_cast<std::size_t>(typeIndex));
  if (typeIndex != MAIN_PAGE_INDEX) {
    return std::make_unique<XamlSystemBaseType>(fullName, type);
  }
  auto userType = std::make_unique<XamlUserType>(*this, fullName, type, GetXamlTypeByName(Page::TYPE.fullName));
  userType->Activator(Activate_0_MainPage);
  userType->SetIsLocalType();
  return userType;
}

IXamlType* XamlTypeInfoProvider::CreateAndCacheXamlType(std::int32_t typeIndex) {
  if (typeIndex == NOT_IN_TABLE) {
    return nullptr;
  }
  std::unique_ptr<IXamlType> created = CreateXamlType(typeIndex);
  IXamlType* descriptor = created.get();
  const String fullName = descriptor->FullName();
  _xamlTypeCacheByName.Add(fullName, std::move(created));
  try {
    _xamlTypeCacheByType.Add(descriptor->UnderlyingType(), descriptor);
  } catch (...) {
    // Left in one cache alone, the descriptor would make every later lookup by identity fail on a duplicate name.
    _xamlTypeCacheByName.Remove(fullName);
    throw;
  }
  return descriptor;
}

IXamlMember* XamlTypeInfoProvider::CreateXamlMember(const String& /*longMemberName*/) {
  return nullptr;
}

ObjectPtr XamlTypeInfoProvider::Activate_0_MainPage() {
  return std::make_shared<MainPage>();
}

}  // namespace Ondavel::Ondavel_XamlTypeInfo
