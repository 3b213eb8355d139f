#pragma once

#include <vector>

#include "platform/foundation/Lazy.h"
#include "xaml_type_info/Vocabulary.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"

namespace Ondavel::Ondavel_XamlTypeInfo {

// Answers the platform's type queries from a registry of its own, made on the first. Safe to call from any thread.
class XamlMetaDataProvider final : public IXamlMetadataProvider {
 public:
  IXamlType* GetXamlType(TypeIdentity type) override;
  IXamlType* GetXamlType(const String& fullName) override;
  std::vector<XmlnsDefinition> GetXmlnsDefinitions() override;

 private:
  XamlTypeInfoProvider& Provider() { return _provider.Get(); }

  Windows::Lazy<XamlTypeInfoProvider> _provider;
};

}  // namespace Ondavel::Ondavel_XamlTypeInfo
