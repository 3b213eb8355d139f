#pragma once

#include <functional>

namespace Windows::Desktop {

// What the desktop needs to know of an application.
struct Manifest {
  // A D-Bus name. Of all the processes that have the same, one runs at a time.
  const char* applicationId;
  const char* displayName;
  // See Package::Installed.
  const char* packageName;
};

// Calls the process entry with the desktop as the current host or, if the application is running already, hands this
// launch over to it. Returns the exit status, having written any error to standard error. Call it before any thread is
// started, since it may change the environment.
int RunOnDesktop(const Manifest& manifest, const std::function<void()>& entry);

}  // namespace Windows::Desktop
