#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Windows::inline Foundation {

// An immutable UTF-16 text, or null, which differs from the empty text. Copies share their characters.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  String(const char16_t* text) : String(std::u16string_view(text)) {}
  String(std::u16string_view text) : _text(std::make_shared<const std::u16string>(text)) {}

  // Both conversions put U+FFFD in place of an ill-formed sequence. Null converts to the empty text.
  static String FromUtf8(std::string_view text);
  std::string ToUtf8() const;

  bool IsNull() const { return _text == nullptr; }
  bool IsNullOrEmpty() const { return ViewOrEmpty().empty(); }

  // Raises NullReferenceError for null.
  std::u16string_view View() const;

  // Ordinal: code unit by code unit.
  friend bool operator==(const String& left, const String& right) {
    return left.IsNull() == right.IsNull() && left.ViewOrEmpty() == right.ViewOrEmpty();
  }
  std::size_t Hash() const { return std::hash<std::u16string_view>()(ViewOrEmpty()); }

  // Null counts as empty.
  friend String operator+(const String& left, const String& right) {
    return {std::u16string(left.ViewOrEmpty()).append(right.ViewOrEmpty())};
  }

 private:
  std::u16string_view ViewOrEmpty() const { return _text ? *_text : std::u16string_view(); }

  std::shared_ptr<const std::u16string> _text;
};

}  // namespace Windows::inline Foundation
