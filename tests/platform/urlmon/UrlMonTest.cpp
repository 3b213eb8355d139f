/*
 * Sets the user agent through the C interface and reads it back, to check where the text ends and
 * which calls are refused.
 */
#include "platform/urlmon/UrlMon.h"
#include "tests/support/Matchers.h"

namespace Tests {
namespace {

using namespace Windows::UrlMon;

TEST(UrlMon, ReadsTheAgentUpToItsNulOrItsLength) {
  // The length of 1000 exceeds the literal, so only the NUL can end the text. Byte 80 is the euro
  // sign in Windows-1252.
  EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, "a\x80\0more", 1000, 0), STATUS_OK);
  EXPECT_EQ(UserAgent(), u"a€");
  EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, "abc", 2, 0), STATUS_OK);
  EXPECT_EQ(UserAgent(), u"ab");
}

TEST(UrlMon, KeepsTheEarlierAgentWhenItRefusesACall) {
  // Asserted, because the last check means nothing unless this agent was stored.
  ASSERT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, "earlier", 7, 0), STATUS_OK);

  // Byte 81 has no character in Windows-1252.
  for (const char* text : {"a\r\nCookie: b", "a\tb", "a\x7F", "a\x81", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, text, 20, 0), STATUS_INVALID_ARGUMENT);
  }
  EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT + 1, "a", 1, 0), STATUS_INVALID_ARGUMENT);
  EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, "a", -1, 0), STATUS_INVALID_ARGUMENT);
  EXPECT_EQ(UrlMkSetSessionOption(URLMON_OPTION_USERAGENT, "a", 1, 1), STATUS_INVALID_ARGUMENT);
  EXPECT_EQ(UserAgent(), u"earlier");
}

}  // namespace
}  // namespace Tests
