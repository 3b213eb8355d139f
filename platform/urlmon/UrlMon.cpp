/*
 * Holds the process's one user agent behind a mutex; the setter checks and converts a text before
 * storing it, and the getter returns a copy.
 */
#include "platform/urlmon/UrlMon.h"

#include <cstring>
#include <mutex>
#include <utility>

#include "platform/foundation/Unicode.h"

namespace Windows::UrlMon {
namespace {

std::mutex userAgentMutex;
String userAgent;

}  // namespace

std::int32_t UrlMkSetSessionOption(std::int32_t dwOption, const char* pBuffer, std::int32_t dwBufferLength,
                                   std::int32_t dwReserved) {
  if (dwOption != URLMON_OPTION_USERAGENT || pBuffer == nullptr || dwBufferLength < 0 || dwReserved != 0) {
    return STATUS_INVALID_ARGUMENT;
  }
  // The length bounds the search for a NUL, so the buffer needs none: "abc" with length 2 gives
  // "ab".
  String agent = FromAnsi({pBuffer, strnlen(pBuffer, static_cast<std::size_t>(dwBufferLength))});
  if (HasControlCharacter(agent.View())) {
    return STATUS_INVALID_ARGUMENT;
  }
  const std::scoped_lock lock(userAgentMutex);
  userAgent = std::move(agent);
  return STATUS_OK;
}

String UserAgent() {
  const std::scoped_lock lock(userAgentMutex);
  return userAgent;
}

}  // namespace Windows::UrlMon
