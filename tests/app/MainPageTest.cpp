#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/MainPage.h"
#include "app/Settings.h"
#include "platform/urlmon/UrlMon.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using UrlMonCall = std::tuple<std::int32_t, std::string, std::int32_t, std::int32_t>;
std::vector<UrlMonCall> urlMonCalls;

}  // namespace

// The linker's --wrap routes the page's calls through here on their way to urlmon, and dictates these names.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" decltype(Windows::UrlMon::UrlMkSetSessionOption) __real_UrlMkSetSessionOption;
extern "C" std::int32_t __wrap_UrlMkSetSessionOption(std::int32_t option, const char* buffer, std::int32_t length,
                                                     std::int32_t reserved) {
  urlMonCalls.emplace_back(option, buffer, length, reserved);
  return __real_UrlMkSetSessionOption(option, buffer, length, reserved);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace Tests {
namespace {

using namespace Ondavel;
using testing::ElementsAre;

constexpr const char* MOBILE_AGENT =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 14_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "CriOS/85.0.4183.92 Mobile/15E148 Safari/604.1";

void Show(ScriptedHost& host, const std::shared_ptr<MainPage>& page) {
  Window::Current().Content(page);
  host.RunPostedTasks();
}

TEST(MainPage, SetsTheUserAgentBeforeGoingHomeEachTimeItHasLoaded) {
  ScriptedHost host;
  host.Play([&](Application&) {
    const auto page = std::make_shared<MainPage>();
    for (int time = 0; time < 2; ++time) {
      MainPage::ChangeUserAgent(u"another");
      urlMonCalls.clear();
      Show(host, page);
      Window::Current().Resize({100 + time, 100});
      EXPECT_THAT(urlMonCalls, ElementsAre(UrlMonCall{0x10000001, MOBILE_AGENT, 141, 0}));
    }
  });
  const Navigation home{Settings::HOME_URL, String::FromUtf8(MOBILE_AGENT)};
  EXPECT_THAT(host.Navigations(), ElementsAre(home, home));
}

TEST(MainPage, PassesAnAnsiCopyOfTheAgentWithItsUtf16LengthAndIgnoresARefusal) {
  urlMonCalls.clear();
  MainPage::ChangeUserAgent(u"€😀");
  MainPage::ChangeUserAgent(u"a\n");
  EXPECT_THROW(MainPage::ChangeUserAgent(nullptr), Windows::NullReferenceError);

  EXPECT_THAT(urlMonCalls, ElementsAre(UrlMonCall{0x10000001, "\x80?", 3, 0}, UrlMonCall{0x10000001, "a\n", 2, 0}));
  EXPECT_EQ(Windows::UrlMon::UserAgent(), u"€?");
}

TEST(MainPage, LoadsItsMarkupOnce) {
  ScriptedHost().Play([](Application&) {
    MainPage page;
    const auto grid = page.Content();
    page.InitializeComponent();
    EXPECT_EQ(page.Content(), grid);
  });
}

TEST(MainPage, ChecksTheTargetsOfItsOwnConnectionsOnly) {
  ScriptedHost().Play([](Application&) {
    MainPage page;
    Controls::Frame frame;
    for (const std::int32_t id : {1, 2, 3}) {
      EXPECT_THROW(page.Connect(id, &frame), Windows::InvalidCastError) << id;
      EXPECT_THROW(page.Connect(id, nullptr), Windows::NullReferenceError) << id;
      EXPECT_EQ(page.GetBindingConnector(id, &page), nullptr);
    }
    for (const std::int32_t id : {-1, 0, 4}) {
      EXPECT_NO_THROW(page.Connect(id, nullptr)) << id;
    }
  });
}

TEST(MainPage, NavigatesTheWebViewThatWasConnectedLast) {
  ScriptedHost host;
  host.Play([&](Application&) {
    const auto page = std::make_shared<MainPage>();
    const auto second = std::make_shared<Controls::WebView>();
    page->Connect(3, second.get());
    EXPECT_THAT([&] { Show(host, page); },
                Raises<Windows::InvalidOperationError>(u"The web view is not in the window"));

    page->Content(second);
    Show(host, page);
  });
  EXPECT_THAT(host.Navigations(), testing::SizeIs(1));
}

TEST(MainPage, RaisesANullReferenceWhenItHasLoadedWithoutAWebView) {
  const TemporaryFolder folder;
  folder.Write("MainPage.xaml", R"(<Page x:Class="Ondavel.MainPage" x:ConnectionId="1"/>)");
  ScriptedHost host(Package(folder.Path()));
  host.Play([&](Application&) { EXPECT_THROW(Show(host, std::make_shared<MainPage>()), Windows::NullReferenceError); });
}

TEST(MainPage, IsFreedWithItsElementsWhenTheFrameDropsIt) {
  ScriptedHost host;
  host.Play([&](Application& application) {
    Launch(application);
    host.RunPostedTasks();
    const std::weak_ptr page = RootFrame().Content();
    const std::weak_ptr webView = ContentOf<Controls::Grid>(ContentOf<MainPage>(RootFrame())).Content();

    RootFrame().Navigate(TypeIdentity::Of<MainPage>(), nullptr);
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(webView.expired());
  });
}

}  // namespace
}  // namespace Tests
