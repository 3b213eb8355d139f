#include "platform/foundation/String.h"

#include <unicode/unistr.h>

#include <cstdint>

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

String String::FromUtf8(std::string_view text) {
  const auto units = icu::UnicodeString::fromUTF8(text);
  return std::u16string_view(units.getBuffer(), static_cast<std::size_t>(units.length()));
}

std::string String::ToUtf8() const {
  const std::u16string_view units = ViewOrEmpty();
  std::string text;
  icu::UnicodeString(units.data(), static_cast<std::int32_t>(units.size())).toUTF8String(text);
  return text;
}

std::u16string_view String::View() const {
  if (IsNull()) {
    throw NullReferenceError(u"The text is null");
  }
  return *_text;
}

}  // namespace Windows::inline Foundation
