#include "xaml_type_info/XamlMetaDataProvider.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

IXamlType* XamlMetaDataProvider::GetXamlType(TypeIdentity type) {
  return Provider().GetXamlTypeByType(type);
}

IXamlType* XamlMetaDataProvider::GetXamlType(const String& fullName) {
  return Provider().GetXamlTypeByName(fullName);
}

std::vector<XmlnsDefinition> XamlMetaDataProvider::GetXmlnsDefinitions() {
  return {};
}

}  // namespace Ondavel::Ondavel_XamlTypeInfo
