#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

// A number is an optional sign and one or more ASCII digits, with nothing around them. One that is out of range raises
// OverflowError. Any other text gives nothing from the first function and raises FormatError from the second.
std::optional<std::int32_t> ParseInt32IfNumber(std::u16string_view text);
std::int32_t ParseInt32(std::u16string_view text);

// Raises OverflowError for a value that is out of range.
std::int32_t NarrowToInt32(std::integral auto value) {
  // Promoted, because std::in_range refuses the character types.
  if (!std::in_range<std::int32_t>(+value)) {
    throw OverflowError(u"The value does not fit a signed 32-bit integer");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace Windows::inline Foundation
