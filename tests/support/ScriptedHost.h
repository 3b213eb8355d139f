/*
 * Lets a test run the real program without a display. Play stores a script and enters the program,
 * which comes back through Run, where the script takes the place of the event loop. The program's
 * posted tasks, window requests and web view navigations are recorded here, and the script runs
 * the tasks or reads the records when it chooses. The helpers at the end reach the launched
 * application's frame and content.
 */
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <queue>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "platform/xaml/Application.h"
#include "platform/xaml/Frame.h"
#include "platform/xaml/Host.h"
#include "platform/xaml/Window.h"
#include "tests/support/Matchers.h"

namespace Tests {

using Windows::ApplicationModel::Package;
using Windows::UI::Xaml::Application;
using Windows::UI::Xaml::Window;

struct Navigation {
  Windows::String uri;
  Windows::String userAgent;

  bool operator==(const Navigation&) const = default;
  friend void PrintTo(const Navigation& self, std::ostream* out) {
    *out << (self.uri + u" as " + self.userAgent).ToUtf8();
  }
};

// A host with no display, whose loop is a test's script.
class ScriptedHost final : public Windows::UI::Xaml::Host {
 public:
  explicit ScriptedHost(Tests::Package package = Package::Installed("ondavel")) : Host(std::move(package)) {}

  // Starts the real program, and runs the script once the application object exists.
  void Play(std::function<void(Application&)> script) {
    _script = std::move(script);
    Ondavel::Program::Main({});
  }

  // Also runs tasks that are posted while it works, since they join the end of the same queue. A
  // task is removed only after it has returned, so a task must not call this itself, or it would
  // be started again.
  void RunPostedTasks() {
    for (; !_tasks.empty(); _tasks.pop()) {
      _tasks.front()();
    }
  }

  int TimesShown() const { return _timesShown; }
  const std::vector<Navigation>& Navigations() const { return _navigations; }

  // Returns as soon as the script ends, so the program does not go on waiting for events.
  void Run(Application& application) override { _script(application); }
  void Post(std::function<void()> task) override { _tasks.push(std::move(task)); }
  void ShowWindow() override { ++_timesShown; }
  std::unique_ptr<Windows::UI::Xaml::IHostedWebView> CreateWebView() override {
    // The view writes into the host's list, so the records remain after the view is gone. The host
    // must outlive its views.
    return std::make_unique<RecordingView>(_navigations);
  }

 private:
  class RecordingView final : public Windows::UI::Xaml::IHostedWebView {
   public:
    explicit RecordingView(std::vector<Navigation>& navigations) : _navigations(navigations) {}

    void Navigate(const Windows::Uri& uri, const Windows::String& userAgent) override {
      _navigations.push_back({uri.AbsoluteUri(), userAgent});
    }

   private:
    std::vector<Navigation>& _navigations;
  };

  // Kept in a member because Run is called by the program and has no parameter for it.
  std::function<void(Application&)> _script;
  std::queue<std::function<void()>> _tasks;
  std::vector<Navigation> _navigations;
  int _timesShown = 0;
};

// Run only calls the script, so a script that needs a launched application calls this first.
inline void Launch(Application& application, const Windows::String& arguments = u"") {
  application.Launch({arguments, /*prelaunchActivated=*/false});
}

// Raises an error unless the parent holds a T.
template <typename T>
T& ContentOf(const auto& parent) {
  return Windows::Cast<T>(parent.Content().get());
}

// Raises an error if the window's content is not a frame, as before a launch.
inline Windows::UI::Xaml::Controls::Frame& RootFrame() {
  return ContentOf<Windows::UI::Xaml::Controls::Frame>(Window::Current());
}

}  // namespace Tests
