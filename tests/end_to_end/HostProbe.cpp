// An application that prints what the desktop host tells it, for what Ondavel receives but gives no sign of. It defers
// a suspension until its next launch.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/gtk/RunOnDesktop.h"
#include "platform/xaml/Application.h"
#include "platform/xaml/Window.h"

namespace {

using namespace Windows::ApplicationModel;
using namespace Windows::UI::Xaml;

void Print(const std::string& line) {
  // Flushes each line, so that a program reading the output through a pipe sees it while the probe
  // is still running.
  std::cout << line << '\n' << std::flush;
}

class Probe final : public Application {
 public:
  Probe() {
    Suspending().Subscribe([this](Object&, const SuspendingEventArgs& e) {
      Print("suspending");
      // Keeping the deferral in a member leaves the suspension open after this handler returns. It
      // stays open until OnLaunched runs again.
      _deferral = e.SuspendingOperation().GetDeferral();
    });
    const auto grid = std::make_shared<Controls::Grid>();
    grid->SizeChanged().Subscribe([](Object&, const SizeChangedEventArgs& e) {
      Print(std::to_string(e.newSize.width) + "x" + std::to_string(e.newSize.height));
    });
    // The grid fills the window, so the sizes it prints are those the host gives the window.
    Window::Current().Content(grid);
  }

 private:
  void OnLaunched(const LaunchActivatedEventArgs& e) override {
    Print((e.PrelaunchActivated() ? "prelaunch: " : "launch: ") + e.Arguments().ToUtf8());
    // A stored deferral means that a suspension is waiting, so this launch finishes it and does
    // not activate the window. With none stored, an ordinary launch activates the window and a
    // prelaunch only prints.
    if (_deferral) {
      _deferral->Complete();
    } else if (!e.PrelaunchActivated()) {
      Window::Current().Activate();
    }
  }

  std::optional<SuspendingDeferral> _deferral;
};

}  // namespace

int main() {
  return Windows::Desktop::RunOnDesktop({"app.ondavel.HostProbe", "Probe", "probe"},
                                        [] { Application::Start([](const auto&) { Application::Create<Probe>(); }); });
}
