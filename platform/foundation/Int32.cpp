#include "platform/foundation/Int32.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace Windows::inline Foundation {

std::optional<std::int32_t> ParseInt32IfNumber(std::u16string_view text) {
  const bool isNegative = text.starts_with(u'-');
  const std::u16string_view digits = text.substr(isNegative || text.starts_with(u'+') ? 1 : 0);
  if (digits.empty() || !std::ranges::all_of(digits, [](char16_t unit) { return unit >= u'0' && unit <= u'9'; })) {
    return std::nullopt;
  }

  // std::from_chars reads neither UTF-16 nor a plus sign.
  const std::string number = String(isNegative ? text : digits).ToUtf8();
  std::int32_t value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
    throw OverflowError(String(text) + u" does not fit a signed 32-bit integer");
  }
  return value;
}

std::int32_t ParseInt32(std::u16string_view text) {
  if (const auto value = ParseInt32IfNumber(text)) {
    return *value;
  }
  throw FormatError(u"\"" + String(text) + u"\" is not a number");
}

}  // namespace Windows::inline Foundation
