#include "app/MainPage.h"

#include <functional>

#include "app/Settings.h"
#include "platform/foundation/Int32.h"
#include "platform/foundation/Unicode.h"
#include "platform/foundation/Uri.h"
#include "platform/urlmon/UrlMon.h"
#include "platform/xaml/Application.h"

namespace Ondavel {
namespace {

// The connection ids of MainPage.xaml.
constexpr std::int32_t PAGE_CONNECTION = 1;
constexpr std::int32_t GRID_CONNECTION = 2;
constexpr std::int32_t WEB_VIEW_CONNECTION = 3;

}  // namespace

MainPage::MainPage() {
  InitializeComponent();
}

void MainPage::ChangeUserAgent(const String& Agent) {
  UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, Agent, Windows::NarrowToInt32(Agent.View().size()), 0);
}

void MainPage::InitializeComponent() {
  if (_contentLoaded) {
    return;
  }
  // Set first: the loader calls back into this page while it is still loading.
  _contentLoaded = true;
  Xaml::Application::LoadComponent(*this, Windows::Uri(u"ms-appx:///MainPage.xaml"),
                                   Controls::Primitives::ComponentResourceLocation::Application);
}

void MainPage::Connect(std::int32_t connectionId, Object* target) {
  switch (connectionId) {
    case PAGE_CONNECTION:
      Windows::Cast<Controls::Page>(target).Loaded().Subscribe(std::bind_front(&MainPage::Page_Loaded, this));
      break;
    case GRID_CONNECTION:
      Windows::Cast<Controls::Grid>(target).SizeChanged().Subscribe(FormName_SizeChanged);
      break;
    case WEB_VIEW_CONNECTION:
      webView = Windows::Share(Windows::Cast<Controls::WebView>(target));
      break;
    default:
      break;
  }
  _contentLoaded = true;
}

Markup::IComponentConnector* MainPage::GetBindingConnector(std::int32_t /*connectionId*/, Object* /*target*/) {
  return nullptr;
}

std::int32_t MainPage::UrlMkSetSessionOption(std::int32_t dwOption, const String& pBuffer, std::int32_t dwBufferLength,
                                             std::int32_t dwReserved) {
  return Windows::UrlMon::UrlMkSetSessionOption(dwOption, Windows::ToAnsi(pBuffer.View()).c_str(), dwBufferLength,
                                                dwReserved);
}

void MainPage::FormName_SizeChanged(Object& /*sender*/, const Xaml::SizeChangedEventArgs& /*e*/) {}

void MainPage::Page_Loaded(Object& /*sender*/, const Xaml::RoutedEventArgs& /*e*/) {
  ChangeUserAgent(Settings::USER_AGENT);
  const Windows::Uri homePage(Settings::HOME_URL);
  if (!webView) {
    throw Windows::NullReferenceError(u"MainPage.xaml has connected no web view");
  }
  webView->Navigate(homePage);
}

}  // namespace Ondavel
