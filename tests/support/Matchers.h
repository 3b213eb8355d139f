#pragma once

#include <gmock/gmock.h>

#include <exception>
#include <ostream>
#include <string>

#include "platform/foundation/Errors.h"
#include "platform/foundation/String.h"

namespace Windows::inline Foundation {

inline void PrintTo(const String& text, std::ostream* out) {
  *out << (text.IsNull() ? "null" : testing::PrintToString(text.ToUtf8()));
}

}  // namespace Windows::inline Foundation

namespace Tests {

// Matches a callable that raises a Kind with exactly this message.
template <typename Kind>
auto Raises(const Windows::String& message) {
  return testing::Throws<Kind>(testing::Property(&Kind::Message, message));
}

// What a person would be told of the error that the action raises.
std::string ReportOf(const auto& action) {
  try {
    action();
  } catch (...) {
    return Windows::Describe(std::current_exception());
  }
  return "no error";
}

}  // namespace Tests
