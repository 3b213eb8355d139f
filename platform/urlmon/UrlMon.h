#pragma once

#include <cstdint>

#include "platform/foundation/String.h"

// The process-wide settings of the URL moniker layer. Safe to call from any thread.
namespace Windows::UrlMon {

inline constexpr std::int32_t URLMON_OPTION_USERAGENT = 0x10000001;

inline constexpr std::int32_t STATUS_OK = 0;
inline constexpr std::int32_t STATUS_INVALID_ARGUMENT = static_cast<std::int32_t>(0x80070057);

// Sets the one option there is, the user agent, to a text in the ANSI code page that ends at its NUL or after
// `dwBufferLength` bytes, whichever comes first. `dwReserved` must be 0. A text with a control character is refused,
// since it would break the request header that it becomes. A refused call changes nothing.
extern "C" std::int32_t UrlMkSetSessionOption(std::int32_t dwOption, const char* pBuffer, std::int32_t dwBufferLength,
                                              std::int32_t dwReserved);

// Null until one is set.
String UserAgent();

}  // namespace Windows::UrlMon
