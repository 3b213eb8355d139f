#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/Uri.h"
#include "platform/xaml/Package.h"

namespace Windows::UI::Xaml {

class Application;

// A web engine's view, which fills the host's window for as long as it lives.
class IHostedWebView {
 public:
  virtual ~IHostedWebView() = default;

  // Only begins the navigation. A null user agent stands for the engine's own.
  virtual void Navigate(const Uri& uri, const String& userAgent) = 0;
};

// The seam between the application model and the desktop. A host is the current one for as long as it lives, and there
// is one at a time. It and everything above it belong to the thread that made it.
class Host {
 public:
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  // Raises InvalidOperationError when there is none.
  static Host& Current();

  const ApplicationModel::Package& Package() const { return _package; }

  // Launches the application and runs the loop until it has been suspended. An error that reaches the loop ends it and
  // is raised from here.
  virtual void Run(Application& application) = 0;
  // Has the loop run the task, after the current one and in the order of posting.
  virtual void Post(std::function<void()> task) = 0;
  // Shows the window, or brings it to the front.
  virtual void ShowWindow() = 0;
  // The view must go before the host does, and before another is made.
  virtual std::unique_ptr<IHostedWebView> CreateWebView() = 0;

 protected:
  explicit Host(ApplicationModel::Package package);

 private:
  ApplicationModel::Package _package;
};

}  // namespace Windows::UI::Xaml
