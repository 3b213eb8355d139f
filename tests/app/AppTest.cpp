#include <memory>
#include <typeinfo>

#include "app/App.h"
#include "app/MainPage.h"
#include "app/Settings.h"
#include "platform/foundation/Box.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TemporaryFolder.h"

namespace Tests {
namespace {

using namespace Ondavel;
using testing::IsEmpty;
using testing::SizeIs;

String NavigationParameter() {
  return Windows::Unbox<String>(ContentOf<MainPage>(RootFrame()).NavigationParameter());
}

TEST(App, GoesFromTheProcessEntryToTheSite) {
  ScriptedHost host;
  host.Play([&](Application& application) {
    Launch(application, u"first");
    EXPECT_EQ(NavigationParameter(), u"first");
    EXPECT_EQ(host.TimesShown(), 1);
    EXPECT_THAT(host.Navigations(), IsEmpty()) << "Loaded must wait for the loop";
    host.RunPostedTasks();
  });
  EXPECT_THAT(host.Navigations(), testing::ElementsAre(Navigation{Settings::HOME_URL, Settings::USER_AGENT}));
}

TEST(App, LeavesAnEmptyFrameAfterAPrelaunchForTheNextLaunch) {
  ScriptedHost host;
  host.Play([&](Application& application) {
    application.Launch({u"early", /*prelaunchActivated=*/true});
    host.RunPostedTasks();
    const auto frame = Window::Current().Content();
    EXPECT_EQ(RootFrame().Content(), nullptr);
    EXPECT_EQ(host.TimesShown(), 0);

    Launch(application, u"");
    EXPECT_EQ(Window::Current().Content(), frame);
    EXPECT_EQ(NavigationParameter(), u"");
    EXPECT_EQ(host.TimesShown(), 1);
  });
}

TEST(App, OnlyActivatesTheWindowOnARelaunch) {
  ScriptedHost host;
  host.Play([&](Application& application) {
    for (const auto* arguments : {u"first", u"second"}) {
      Launch(application, arguments);
      host.RunPostedTasks();
    }
    EXPECT_EQ(NavigationParameter(), u"first");
  });
  EXPECT_EQ(host.TimesShown(), 2);
  EXPECT_THAT(host.Navigations(), SizeIs(1));
}

TEST(App, ReplacesContentThatIsNoFrame) {
  ScriptedHost().Play([](Application& application) {
    Window::Current().Content(std::make_shared<Controls::Grid>());
    Launch(application, u"first");
    EXPECT_EQ(NavigationParameter(), u"first");
  });
}

TEST(App, ActivatesTheWindowEvenIfTheNavigationIsRefused) {
  const TemporaryFolder empty;
  ScriptedHost host(Package(empty.Path()));
  host.Play([](Application& application) {
    Window::Current().Content(std::make_shared<Controls::Frame>());
    RootFrame().NavigationFailed().Subscribe([](Object&, auto& e) { e.Handled(true); });
    EXPECT_FALSE(RootFrame().Navigate(TypeIdentity::Of<MainPage>(), nullptr));
    Launch(application);
  });
  EXPECT_EQ(host.TimesShown(), 1);
}

TEST(App, RaisesAGeneralErrorWithItsCauseWhenThePageFailsToLoad) {
  const TemporaryFolder empty;
  ScriptedHost host(Package(empty.Path()));
  const auto launch = [&] { host.Play([](Application& application) { Launch(application); }); };

  EXPECT_THAT(launch, Raises<Windows::Error>(u"Failed to load Page Ondavel.MainPage"));
  EXPECT_THAT(launch, testing::Throws<Windows::Error>(
                          testing::Truly([](const auto& error) { return typeid(error) == typeid(Windows::Error); })));
  EXPECT_THAT(ReportOf(launch), testing::EndsWith("/MainPage.xaml\n  because: No such file or directory"));
  EXPECT_EQ(host.TimesShown(), 0);
}

TEST(App, NamesWhicheverPageTypeFailed) {
  ScriptedHost().Play([](Application& application) {
    Launch(application, u"first");
    EXPECT_THAT([] { RootFrame().Navigate(TypeIdentity::Of<Controls::Grid>(), nullptr); },
                Raises<Windows::Error>(u"Failed to load Page Windows.UI.Xaml.Controls.Grid"));
    EXPECT_THROW(RootFrame().Navigate(TypeIdentity(), nullptr), Windows::NullReferenceError);
    EXPECT_EQ(NavigationParameter(), u"first");
  });
}

TEST(App, LetsASuspensionGoAheadAtOnce) {
  bool isSuspended = false;
  ScriptedHost().Play([&](Application& application) { application.Suspend([&] { isSuspended = true; }); });
  EXPECT_TRUE(isSuspended);
}

}  // namespace
}  // namespace Tests
