#pragma once

#include <utility>

#include "platform/foundation/String.h"

namespace Windows::ApplicationModel {

class LaunchActivatedEventArgs {
 public:
  LaunchActivatedEventArgs(String arguments, bool prelaunchActivated)
      : _arguments(std::move(arguments)), _prelaunchActivated(prelaunchActivated) {}

  const String& Arguments() const { return _arguments; }
  // True when the process is started ahead of need, and nobody is waiting for its window.
  bool PrelaunchActivated() const { return _prelaunchActivated; }

 private:
  String _arguments;
  bool _prelaunchActivated;
};

}  // namespace Windows::ApplicationModel
