#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/foundation/Dictionary.h"
#include "xaml_type_info/Vocabulary.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

// Describes the types that the application's markup names. A descriptor is made on the first request for it, is the
// same by name and by identity, and lives as long as this registry. Safe to call from any thread.
class XamlTypeInfoProvider {
 public:
  // Null for a type outside the table. Raises InvalidArgumentError for the null identity.
  IXamlType* GetXamlTypeByType(TypeIdentity type);
  // Null for a name outside the table, null and empty included.
  IXamlType* GetXamlTypeByName(const String& typeName);
  // Takes a type's full name, a dot and a member's name. Null for all of them, since no type here declares a member.
  IXamlMember* GetMemberByLongName(const String& longMemberName);

 private:
  template <typename Entry>
  using Table = std::optional<std::array<Entry, 3>>;

  // These five are called with the type monitor held.
  void InitTypeTables();
  std::int32_t LookupTypeIndexByName(const String& typeName);
  std::int32_t LookupTypeIndexByType(TypeIdentity type);
  std::unique_ptr<IXamlType> CreateXamlType(std::int32_t typeIndex);
  IXamlType* CreateAndCacheXamlType(std::int32_t typeIndex);

  static IXamlMember* CreateXamlMember(const String& longMemberName);
  static ObjectPtr Activate_0_MainPage();

  Windows::Dictionary<String, std::unique_ptr<IXamlType>> _xamlTypeCacheByName;
  Windows::Dictionary<TypeIdentity, IXamlType*> _xamlTypeCacheByType;
  Windows::Dictionary<String, std::unique_ptr<IXamlMember>> _xamlMembers;
  Table<String> _typeNameTable;
  Table<TypeIdentity> _typeTable;

  // Guards both type caches and both tables. Creating a descriptor re-enters it to look up the base type.
  std::recursive_mutex _typeMonitor;
  std::recursive_mutex _memberMonitor;
};

}  // namespace Ondavel::Ondavel_XamlTypeInfo
