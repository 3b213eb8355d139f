#include "xaml_type_info/XamlMember.h"

#include "platform/foundation/Errors.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

IXamlType* XamlMember::Type() const {
  return _provider.GetXamlTypeByName(_typeName);
}

IXamlType* XamlMember::TargetType() const {
  return _provider.GetXamlTypeByName(_targetTypeName);
}

ObjectPtr XamlMember::GetValue(const ObjectPtr& instance) const {
  const auto getter = Getter();
  if (!getter) {
    throw Windows::InvalidOperationError(u"GetValue");
  }
  return getter(instance);
}

void XamlMember::SetValue(const ObjectPtr& instance, const ObjectPtr& value) const {
  const auto setter = Setter();
  if (!setter) {
    throw Windows::InvalidOperationError(u"SetValue");
  }
  setter(instance, value);
}

}  // namespace Ondavel::Ondavel_XamlTypeInfo
