/*
 * Checks how a type descriptor turns text into a value. There are three routes, a boxed type, a
 * callable and a list of enumeration names, and the tests establish which one wins and what
 * happens when there is none. Most of the rest is about the enumeration route, which splits text
 * at commas, trims the parts, reads each as a name or a number and combines them bit by bit.
 * Unknown parts count as 0, while numbers out of range raise an error.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/Matchers.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"
#include "xaml_type_info/XamlUserType.h"

namespace Tests {
namespace {

using namespace Ondavel::Ondavel_XamlTypeInfo;
using Windows::Box;
using Windows::InvalidArgumentError;
using Windows::InvalidCastError;
using Windows::NullReferenceError;
using Windows::OverflowError;

constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();

// LARGE is one more than a 32-bit integer can hold.
enum class Wide : std::int64_t { SMALL = -7, LARGE = std::int64_t{MAX} + 1 };

auto RefusesText(const String& input, const String& typeName) {
  return testing::Throws<InvalidArgumentError>(
      AllOf(testing::Property(&InvalidArgumentError::Message, input),
            testing::Property(&InvalidArgumentError::ParameterName, typeName)));
}

class Conversion : public testing::Test {
 protected:
  struct Case {
    String text;
    std::int32_t expected;
  };

  std::int32_t Convert(const String& text) const { return Windows::Unbox<std::int32_t>(_type.CreateFromString(text)); }

  void ExpectConversions(const std::vector<Case>& cases) const {
    for (const auto& [text, expected] : cases) {
      EXPECT_EQ(Convert(text), expected) << text.ToUtf8();
    }
  }

  // Gives the names the values 1, 2, 4 and so on.
  void AddFlags(const std::vector<String>& names) {
    std::int32_t value = 1;
    for (const String& name : names) {
      _type.AddEnumValue(name, Box(value));
      value *= 2;
    }
  }

  XamlTypeInfoProvider _registry;
  // Declared after the registry, because it is constructed with it and must be destroyed first.
  XamlUserType _type{_registry, u"Tests.Flags", TypeIdentity(), nullptr};
};

TEST_F(Conversion, IsRefusedWithoutARoute) {
  const IXamlType* mainPage = _registry.GetXamlTypeByName(u"Ondavel.MainPage");
  // The element type is spelled out so that nullptr becomes a null String, which the error has to
  // carry unchanged.
  for (const String& text : std::vector<String>{u"1", u"", nullptr}) {
    EXPECT_THAT([&] { mainPage->CreateFromString(text); }, RefusesText(text, u"Ondavel.MainPage"));
  }
}

TEST_F(Conversion, PrefersTheBoxedTypeToTheCallableToTheEnumeration) {
  AddFlags({u"A"});
  // Returns different numbers for null and for text, so the result shows both which route ran and
  // what it was given.
  _type.CreateFromStringMethod([](const String& text) { return Box(text.IsNull() ? 20 : 21); });
  ExpectConversions({{nullptr, 20}, {u"A", 21}});

  XamlUserType boxed(_registry, u"Tests.Boxed", TypeIdentity(), nullptr);
  boxed.CreateFromStringMethod([](const String& text) { return Box(text.IsNull() ? 30 : 31); });
  _type.SetBoxedType(&boxed);
  EXPECT_EQ(_type.BoxedType(), &boxed);
  // A boxed type without a BoxInstance method is an error, not a reason to fall back on the
  // callable.
  EXPECT_THROW(Convert(u"A"), NullReferenceError);
  // The change of sign shows that the boxed type's result went through this method: 30 becomes
  // -30.
  _type.BoxInstance([](const ObjectPtr& instance) { return Box(-Windows::Unbox<int>(instance)); });
  ExpectConversions({{nullptr, -30}, {u"A", -31}});
}

TEST_F(Conversion, LetsACallablesFormatErrorThrough) {
  _type.CreateFromStringMethod([](const String& text) -> ObjectPtr { throw Windows::FormatError(text); });
  EXPECT_THAT([&] { Convert(u"A"); }, Raises<Windows::FormatError>(u"A"));
}

TEST_F(Conversion, CombinesNamesAndNumbers) {
  AddFlags({u"A", u"B", u"C"});
  // Parts are combined with a bitwise or, so "A,A" is 1 and not 2. " a , 4" gives 1 | 4 = 5, and
  // the unknown D in "D,C" adds nothing to 4.
  ExpectConversions({{u"A,B", 3}, {u" a , 4", 5}, {u"A,A", 1}, {u"A,,B,", 3}, {u"", 0}, {u"D,C", 4}, {u"A B", 0}});
  EXPECT_THROW(Convert(nullptr), NullReferenceError);
}

TEST_F(Conversion, ReadsOnlyPlainDecimalNumbers) {
  AddFlags({u"A"});
  // Leading zeros do not count towards overflow, however many there are.
  ExpectConversions({{u"+2", 2}, {u"-1", -1}, {u"-2147483648", MIN}, {u"0000000000000000000002147483647", MAX}});
  // These are not numbers, so they are unknown names and give 0. The last has too many digits, but
  // its x makes it a name before its size matters.
  for (const auto* text :
       {u"+-1", u"-", u"+", u"- 1", u"0x10", u"1.0", u"1e3", u"\u0663", u"\u0131", u"99999999999x"}) {
    EXPECT_EQ(Convert(text), 0) << String(text).ToUtf8();
  }
  for (const auto* text : {u"2147483648", u"A,-2147483649", u"99999999999999999999999"}) {
    EXPECT_THROW(Convert(text), OverflowError) << String(text).ToUtf8();
  }
}

TEST_F(Conversion, PrefersAnExactNameThenANumberThenTheFirstNameInOtherCase) {
  // The values are 1, 2, 4, 8, 16, 32 and 64. "10" is found as a name and gives 8, while "010" is
  // read as the number ten. " padded" is trimmed before the search and so never matches its own
  // entry. "Red," ends in an empty part, which matches the empty name: 1 | 64 = 65.
  AddFlags({u"Red", u"RED", u"rED", u"10", u"2147483648", u" padded", u""});
  ExpectConversions(
      {{u"RED", 2}, {u"red", 1}, {u"10", 8}, {u"010", 10}, {u"2147483648", 16}, {u" padded", 0}, {u"Red,", 65}});
}

TEST_F(Conversion, TakesWhiteSpaceAndLetterCaseFromUnicode) {
  // The values are 1, 2, 4, 8 and 16. Case is compared one character at a time, so "SS" does not
  // match ß.
  AddFlags({u"I", u"K", u"ß", u"\u1F88", u"\U00010400"});
  ExpectConversions({{u"\t\u0085\u00A0I\u2028\u3000", 1}, {u"\u200BI", 0}, {u"\uFEFFI", 0}, {u"\x1FI", 0}});
  // The dotless i has I for its upper case, but the Kelvin sign is its own, and a surrogate has none.
  ExpectConversions({{u"\u0131", 1}, {u"\u212A", 0}, {u"SS", 0}, {u"\u1F80", 8}, {u"\U00010428", 0}});
}

TEST_F(Conversion, TakesEntriesOfEveryKindThatHasAnIntegerMeaning) {
  _type.AddEnumValue(u"null", nullptr);
  _type.AddEnumValue(u"byte", Box(std::int8_t{-3}));
  // The type is wider than the result, but the value fits, and it is the value that counts.
  _type.AddEnumValue(u"unsigned", Box(std::uint64_t{MAX}));
  _type.AddEnumValue(u"enumeration", Box(Wide::SMALL));
  _type.AddEnumValue(u"text", Box(String(u"+12")));
  ExpectConversions({{u"null", 0}, {u"byte", -3}, {u"unsigned", MAX}, {u"enumeration", -7}, {u"TEXT", 12}});
}

TEST_F(Conversion, RaisesForAnEntryThatHasNoSuchMeaning) {
  const auto use = [&](const String& name, const ObjectPtr& value) {
    _type.AddEnumValue(name, value);
    Convert(name);
  };
  // Each of the first four values lies just outside the 32-bit range, whatever type it is held in.
  EXPECT_THROW(use(u"unsigned", Box(std::uint32_t{MAX} + 1)), OverflowError);
  EXPECT_THROW(use(u"negative", Box(std::int64_t{MIN} - 1)), OverflowError);
  EXPECT_THROW(use(u"enumeration", Box(Wide::LARGE)), OverflowError);
  EXPECT_THROW(use(u"digits", Box(String(u"2147483648"))), OverflowError);
  EXPECT_THROW(use(u"real", Box(1.0)), InvalidCastError);
  EXPECT_THROW(use(u"truth", Box(true)), InvalidCastError);

  // Added outside the checks, so the error must come from the conversion. It names the whole
  // input, "1, word", and not just the failing part.
  _type.AddEnumValue(u"word", Box(String(u"one")));
  for (const auto* text : {u"1, word", u"WORD"}) {
    EXPECT_THAT([&] { Convert(text); }, RefusesText(text, u"Tests.Flags"));
  }
}

TEST_F(Conversion, KeepsItsEntriesWhenAnAdditionIsRefused) {
  EXPECT_THROW(_type.AddEnumValue(nullptr, Box(1)), InvalidArgumentError);
  EXPECT_EQ(Convert(u"5"), 5) << "even an empty enumeration is a route";

  AddFlags({u"A"});
  EXPECT_THROW(_type.AddEnumValue(u"A", Box(2)), InvalidArgumentError);
  // The refused second entry has not replaced the first, or this would be 2.
  EXPECT_EQ(Convert(u"A"), 1);
}

TEST_F(Conversion, BoxesExactlyTheGivenTypeAnew) {
  _type.BoxInstance(XamlUserType::BoxType<std::int64_t>);
  const BoxInstanceMethod box = _type.BoxInstance();
  const ObjectPtr five = Box(std::int64_t{5});
  // Compares the objects and not their values: the result holds the same 5 in a new box.
  EXPECT_NE(box(five), five);
  EXPECT_EQ(Windows::Unbox<std::int64_t>(box(five)), 5);
  // An enumeration is refused even though its underlying type is the requested one.
  EXPECT_THROW(box(Box(Wide::SMALL)), InvalidCastError);
  EXPECT_THROW(box(nullptr), NullReferenceError);
}

}  // namespace
}  // namespace Tests
