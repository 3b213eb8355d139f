/*
 * Drives the application object, the window and its elements through a host without a display. A
 * script runs inside the started program and triggers suspension, loading, resizing or navigation
 * by hand. Posted work waits until the script asks for it, which lets a test change the tree
 * before the loop would have seen it.
 */
#include <memory>
#include <vector>

#include "platform/xaml/Application.h"
#include "tests/support/ScriptedHost.h"

namespace Tests {
namespace {

using namespace Windows::UI::Xaml;
using Windows::Object;

TEST(Application, NeedsAHostAndAnApplicationObject) {
  // Succeeds in starting but creates no application object, so the same callable meets the first
  // error without a host and the second with one.
  const auto startNothing = [] { Application::Start([](const auto&) {}); };
  EXPECT_THAT(startNothing, Raises<Windows::InvalidOperationError>(u"The application has no host"));
  const ScriptedHost host;
  EXPECT_THAT(startNothing, Raises<Windows::InvalidOperationError>(u"No application object has been created"));
}

TEST(Application, IsSuspendedOnlyWhenEveryDeferralIsComplete) {
  ScriptedHost().Play([](Application& application) {
    std::vector<Windows::ApplicationModel::SuspendingDeferral> deferrals;
    application.Suspending().Subscribe([&](Object&, const auto& e) {
      deferrals.push_back(e.SuspendingOperation().GetDeferral());
      deferrals.push_back(e.SuspendingOperation().GetDeferral());
    });
    int timesSuspended = 0;
    application.Suspend([&] { ++timesSuspended; });

    deferrals.at(0).Complete();
    // Completing the same deferral again must not count for the other one, or the suspension would
    // end too early.
    deferrals.at(0).Complete();
    EXPECT_EQ(timesSuspended, 0);
    deferrals.at(1).Complete();
    EXPECT_EQ(timesSuspended, 1);
  });
}

TEST(Window, LoadsOnlyWhatIsInItsTreeWhenTheLoopRuns) {
  ScriptedHost host;
  host.Play([&](Application&) {
    const auto grid = std::make_shared<Controls::Grid>();
    int timesLoaded = 0;
    grid->Loaded().Subscribe([&](Object&, RoutedEventArgs&) { ++timesLoaded; });

    Window::Current().Content(grid);
    Window::Current().Content(std::make_shared<Controls::Grid>());
    Window::Current().Content(nullptr);
    // The grid was taken out of the window before the loop ran, so it must not be told that it has
    // loaded.
    host.RunPostedTasks();
    EXPECT_EQ(timesLoaded, 0);

    Window::Current().Content(grid);
    // Setting the same content twice before the loop runs must still raise Loaded only once.
    Window::Current().Content(grid);
    host.RunPostedTasks();
    EXPECT_EQ(timesLoaded, 1);
  });
}

TEST(Window, GivesItsSizeToEveryElement) {
  ScriptedHost().Play([](Application&) {
    const auto outer = std::make_shared<Controls::Grid>();
    outer->Content(std::make_shared<Controls::Grid>());
    std::vector<Size> sizes;
    outer->Content()->SizeChanged().Subscribe([&](Object&, const auto& e) { sizes.push_back(e.newSize); });

    // The window has no content yet, so the inner grid learns of this size when the tree is
    // attached.
    Window::Current().Resize({1, 2});
    Window::Current().Content(outer);
    Window::Current().Resize({3, 4});
    // An unchanged size raises nothing, which is why two sizes are recorded and not three.
    Window::Current().Resize({3, 4});
    EXPECT_THAT(sizes, testing::ElementsAre(Size{1, 2}, Size{3, 4}));
  });
}

TEST(Frame, RaisesTheReasonForAFailureThatNobodyHandles) {
  ScriptedHost().Play([](Application&) {
    Controls::Frame frame;
    // No handler is subscribed to this frame, so the error that stopped the navigation comes out
    // of Navigate itself.
    EXPECT_THROW(frame.Navigate(Windows::TypeIdentity::Of<Controls::Page>(), nullptr), Windows::NotImplementedError);
  });
}

}  // namespace
}  // namespace Tests
