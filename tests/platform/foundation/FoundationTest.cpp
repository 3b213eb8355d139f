/*
 * Checks the foundation types at their edges: null and ill-formed text, refused addresses, types
 * that share a name, and handlers or threads that get in each other's way. The text tests compare
 * whole converted values, so a lost or extra character shows. The event and lazy tests instead
 * provoke a particular overlap and judge it by what is left afterwards.
 */
#include <latch>
#include <string>
#include <vector>

#include "platform/foundation/Event.h"
#include "platform/foundation/Lazy.h"
#include "platform/foundation/TypeIdentity.h"
#include "platform/foundation/Unicode.h"
#include "platform/foundation/Uri.h"
#include "tests/support/Matchers.h"
#include "tests/support/RunTogether.h"

namespace Tests {
namespace {

using namespace Windows;
using namespace std::literals;

TEST(String, TellsNullFromEmpty) {
  EXPECT_NE(String(), String(u""));
  EXPECT_EQ(String::FromUtf8(""), String(u""));
  EXPECT_THROW(String().View(), NullReferenceError);
}

TEST(String, ConvertsUtf8AndReplacesWhatIsIllFormed) {
  // The sv suffix carries the length, so the NUL is converted like other characters instead of
  // ending the text. The byte FF cannot occur in UTF-8 and becomes U+FFFD.
  EXPECT_EQ(String::FromUtf8("ä😀\0\xFF"sv), String(u"ä😀\0\uFFFD"sv));
  EXPECT_EQ(String(u"ä😀\xD800").ToUtf8(), "ä😀\uFFFD");
}

TEST(Unicode, GivesOneAnsiBytePerCharacter) {
  struct Case {
    std::u16string_view text;
    std::string_view bytes;
  };
  // Counts characters, not UTF-16 units: the emoji takes two units but gives a single question
  // mark.
  for (const auto& [text, bytes] : {Case{u"", ""},
                                    {u"aé€", "a\xE9\x80"},
                                    {u"Ａ", "A"},
                                    {u"中", "?"},
                                    {u"😀", "?"},
                                    {u"x\u200By", "x?y"},
                                    {u"x\xD800", "x?"}}) {
    EXPECT_EQ(ToAnsi(text), bytes);
  }
}

TEST(Uri, IsAbsoluteOrRefused) {
  const Uri uri(u"HTTPS://a.test/b%20c?d=%E9#f");
  EXPECT_EQ(uri.AbsoluteUri(), u"https://a.test/b%20c?d=%E9#f");
  EXPECT_EQ(uri.Path(), u"/b c");

  for (const String text : {u""sv, u"a.test/b"sv, u"https://a.test:port/"sv, u"https://a.test/\0b"sv}) {
    EXPECT_THROW(Uri{text}, UriFormatError) << text.ToUtf8();
  }
}

// VARIANT only makes distinct C++ types with the same declared name, so equality between them must
// come from the declaration.
template <TypeKind KIND, int VARIANT>
struct Namesake {
  static constexpr TypeDeclaration TYPE{u"Tests.Namesake", KIND};
};

TEST(TypeIdentity, ComparesByNameAndKind) {
  const auto type = TypeIdentity::Of<Namesake<TypeKind::PLATFORM, 1>>();
  EXPECT_EQ(type, (TypeIdentity::Of<Namesake<TypeKind::PLATFORM, 2>>()));
  EXPECT_NE(type, (TypeIdentity::Of<Namesake<TypeKind::APPLICATION, 1>>()));
  EXPECT_NE(type, TypeIdentity());
}

TEST(Event, CallsHandlersInOrderAndNewOnesFromTheNextTime) {
  struct : Object {
  } sender;
  Event<EventHandler<std::string>> event;
  event.Subscribe([&](Object&, std::string& calls) {
    // Subscribes while the event is being raised. The first raise gives "ab" and adds one c
    // handler. The second gives "abc" and adds another, which is not called.
    event.Subscribe([](Object&, std::string& later) { later += 'c'; });
    calls += 'a';
  });
  event.Subscribe([](Object&, std::string& calls) { calls += 'b'; });

  std::string calls;
  event.Raise(sender, calls);
  event.Raise(sender, calls);
  EXPECT_EQ(calls, "ababc");
}

TEST(Lazy, KeepsOneObjectWhenFirstUsesOverlap) {
  // Holds each constructor until the other has started, so two objects exist at once. A Lazy that
  // locked out the second caller during construction would hang here.
  static std::latch bothCreating(2);
  static std::atomic<int> alive = 0;
  struct Contended {
    Contended() {
      ++alive;
      bothCreating.arrive_and_wait();
    }
    ~Contended() { --alive; }
  };

  Lazy<Contended> lazy;
  std::vector<Contended*> results(2);
  RunTogether(results.size(), [&](std::size_t index) { results[index] = &lazy.Get(); });

  EXPECT_THAT(results, testing::Each(&lazy.Get()));
  // Two were created, so one left means that the surplus object has been destroyed.
  EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace Tests
