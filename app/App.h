#pragma once

#include <vector>

#include "app/Vocabulary.h"
#include "platform/foundation/Lazy.h"
#include "platform/xaml/Application.h"
#include "platform/xaml/NavigationFailedEventArgs.h"
#include "xaml_type_info/XamlMetaDataProvider.h"

namespace Ondavel {

// The application object. It shows the main page when launched, and keeps no state across runs.
class App final : public Xaml::Application, public Markup::IXamlMetadataProvider {
 public:
  App();

  // The application object has no markup, so this only marks it as loaded.
  void InitializeComponent();

  // Safe to call from any thread. The descriptors live as long as this object.
  Markup::IXamlType* GetXamlType(TypeIdentity type) override;
  Markup::IXamlType* GetXamlType(const String& fullName) override;
  std::vector<Markup::XmlnsDefinition> GetXmlnsDefinitions() override;

 protected:
  void OnLaunched(const Windows::ApplicationModel::LaunchActivatedEventArgs& e) override;

 private:
  [[noreturn]] static void OnNavigationFailed(Object& sender, const Xaml::NavigationFailedEventArgs& e);
  static void OnSuspending(Object& sender, const Windows::ApplicationModel::SuspendingEventArgs& e);

  Ondavel_XamlTypeInfo::XamlMetaDataProvider& _AppProvider() { return __appProvider.Get(); }

  bool _contentLoaded = false;
  Windows::Lazy<Ondavel_XamlTypeInfo::XamlMetaDataProvider> __appProvider;
};

}  // namespace Ondavel
