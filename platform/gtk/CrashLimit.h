#pragma once

#include <chrono>

namespace Windows::Desktop {

// Tells a web process that died once from one that keeps dying.
class CrashLimit {
 public:
  // Counts a crash. True from the fourth in a row on; a minute without one ends a row.
  bool IsExceededByCrashAt(std::chrono::steady_clock::time_point now);

 private:
  std::chrono::steady_clock::time_point _lastCrash;
  int _crashesInARow = 0;
};

}  // namespace Windows::Desktop
