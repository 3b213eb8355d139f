#pragma once

#include <cstdint>
#include <memory>

#include "app/Vocabulary.h"
#include "platform/xaml/WebView.h"

namespace Ondavel {

// The only page: a web view that goes to the home page, as a mobile browser, each time the page has loaded.
class MainPage final : public Controls::Page, public Markup::IComponentConnector, public Markup::IComponentConnector2 {
 public:
  static constexpr Windows::TypeDeclaration TYPE{u"Ondavel.MainPage", Windows::TypeKind::APPLICATION};

  // Raises an Error if the markup cannot be loaded.
  MainPage();

  // Sets the whole process's user agent, unless urlmon refuses the text. Raises NullReferenceError for null.
  static void ChangeUserAgent(const String& Agent);

  // Loads the markup, at most once.
  void InitializeComponent();

  // For the markup's own ids, raises NullReferenceError for a null target and InvalidCastError for one of the wrong
  // class. Any other id connects nothing. A target's events must not be raised once this page is gone.
  void Connect(std::int32_t connectionId, Object* target) override;
  // Always null: the markup has no bindings.
  Markup::IComponentConnector* GetBindingConnector(std::int32_t connectionId, Object* target) override;

 private:
  static constexpr std::int32_t URLMON_OPTION_USERAGENT = 0x10000001;

  static std::int32_t UrlMkSetSessionOption(std::int32_t dwOption, const String& pBuffer, std::int32_t dwBufferLength,
                                            std::int32_t dwReserved);

  static void FormName_SizeChanged(Object& sender, const Xaml::SizeChangedEventArgs& e);
  void Page_Loaded(Object& sender, const Xaml::RoutedEventArgs& e);

  std::shared_ptr<Controls::WebView> webView;
  bool _contentLoaded = false;
};

}  // namespace Ondavel
