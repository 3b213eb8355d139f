#include "platform/foundation/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <cstdint>

#include "platform/foundation/Errors.h"
#include "platform/foundation/Owned.h"

namespace Windows::inline Foundation {
namespace {

void RequireSuccess(UErrorCode status) {
  if (U_FAILURE(status) != 0) {
    throw Error(u"Cannot convert the ANSI code page: " + String::FromUtf8(u_errorName(status)));
  }
}

// ICU's own substitution drops the invisible characters that it cannot map, where each should leave its mark.
void WriteQuestionMark(const void* /*context*/, UConverterFromUnicodeArgs* output, const UChar* /*units*/,
                       std::int32_t /*length*/, UChar32 /*character*/, UConverterCallbackReason reason,
                       UErrorCode* status) {
  if (reason <= UCNV_IRREGULAR) {
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(output, "?", 1, 0, status);
  }
}

Owned<UConverter, ucnv_close> OpenAnsiConverter() {
  UErrorCode status = U_ZERO_ERROR;
  Owned<UConverter, ucnv_close> converter(ucnv_open("windows-1252", &status));
  ucnv_setFromUCallBack(converter.get(), WriteQuestionMark, nullptr, nullptr, nullptr, &status);
  RequireSuccess(status);
  ucnv_setFallback(converter.get(), 1);
  return converter;
}

// In a single-byte code page neither direction gives more units than it takes.
template <typename Output>
Output ConvertAnsi(auto convert, auto input) {
  Output output(input.size(), {});
  const auto size = static_cast<std::int32_t>(input.size());
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t length = convert(OpenAnsiConverter().get(), output.data(), size, input.data(), size, &status);
  RequireSuccess(status);
  output.resize(static_cast<std::size_t>(length));
  return output;
}

}  // namespace

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && u_isUWhiteSpace(text.front()) != 0) {
    text.remove_prefix(1);
  }
  while (!text.empty() && u_isUWhiteSpace(text.back()) != 0) {
    text.remove_suffix(1);
  }
  return text;
}

bool EqualsIgnoringCase(std::u16string_view left, std::u16string_view right) {
  return std::ranges::equal(left, right, {}, u_toupper, u_toupper);
}

bool HasControlCharacter(std::u16string_view text) {
  return std::ranges::any_of(text, u_isISOControl);
}

std::string ToAnsi(std::u16string_view text) {
  return ConvertAnsi<std::string>(ucnv_fromUChars, text);
}

String FromAnsi(std::string_view bytes) {
  return {ConvertAnsi<std::u16string>(ucnv_toUChars, bytes)};
}

}  // namespace Windows::inline Foundation
