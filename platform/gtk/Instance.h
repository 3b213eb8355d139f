#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "platform/gtk/Dispatcher.h"
#include "platform/gtk/Handles.h"
#include "platform/xaml/LaunchActivatedEventArgs.h"

namespace Windows::Desktop {

// This process among those of one application. The first on the session bus is the primary instance and receives the
// launches of all. Without a bus, every process is its own primary instance.
class Instance {
 public:
  using LaunchHandler = std::function<void(const ApplicationModel::LaunchActivatedEventArgs&)>;

  explicit Instance(const char* applicationId);

  bool IsPrimary() const;

  // Sends the primary instance the launch that this process's environment describes. The primary instance then runs
  // the loop until Quit; any other returns, or raises an Error if the launch failed.
  void Run();
  void Quit();

  // For the primary instance.
  [[nodiscard]] Connection OnLaunch(Dispatcher& dispatcher, LaunchHandler handler);
  // The loop keeps running for as long as there is a window, shown or not.
  void AddWindow(GtkWindow* window);

 private:
  Reference<GApplication> _application;
};

}  // namespace Windows::Desktop
