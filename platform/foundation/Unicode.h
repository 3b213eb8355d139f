#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/String.h"

// Nothing here depends on the process's locale.
namespace Windows::inline Foundation {

// Without the leading and trailing characters of the White_Space property.
std::u16string_view Trim(std::u16string_view text);

// Compares code unit by code unit, after the simple upper-case mapping.
bool EqualsIgnoringCase(std::u16string_view left, std::u16string_view right);

bool HasControlCharacter(std::u16string_view text);

// The ANSI code page is Windows-1252. A character that has neither a mapping nor a best fit in it becomes one '?'.
std::string ToAnsi(std::u16string_view text);
String FromAnsi(std::string_view bytes);

}  // namespace Windows::inline Foundation
