/*
 * Counts crashes in a row, starting again from zero when a minute or more lies between two.
 */
#include "platform/gtk/CrashLimit.h"

#include <utility>

namespace Windows::Desktop {
namespace {

constexpr int MAX_CRASHES_IN_A_ROW = 3;
constexpr std::chrono::minutes RECOVERY_TIME(1);

}  // namespace

bool CrashLimit::IsExceededByCrashAt(std::chrono::steady_clock::time_point now) {
  // The exchange records this crash's time on both paths.
  if (now - std::exchange(_lastCrash, now) >= RECOVERY_TIME) {
    _crashesInARow = 0;
  }
  return ++_crashesInARow > MAX_CRASHES_IN_A_ROW;
}

}  // namespace Windows::Desktop
