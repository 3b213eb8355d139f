/*
 * Feeds invented crash times to CrashLimit, so no test waits for a real minute.
 */
#include <gtest/gtest.h>

#include "platform/gtk/CrashLimit.h"

namespace Tests {
namespace {

using namespace std::chrono_literals;

TEST(CrashLimit, CountsOnlyCrashesThatFollowEachOtherClosely) {
  Windows::Desktop::CrashLimit limit;
  std::chrono::steady_clock::time_point now;
  // The 60s pause starts the count anew, and three pauses of 59s then reach the limit.
  for (const auto pause : {0s, 1s, 1s, 60s, 59s, 59s}) {
    EXPECT_FALSE(limit.IsExceededByCrashAt(now += pause));
  }
  EXPECT_TRUE(limit.IsExceededByCrashAt(now + 59s));
}

}  // namespace
}  // namespace Tests
