#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/foundation/String.h"

namespace Windows::inline Foundation {

// The general error, and the base of every other kind. An error made while another is being handled keeps that one as
// its cause.
class Error : public std::runtime_error, public std::nested_exception {
 public:
  explicit Error(String message = nullptr) : std::runtime_error(message.ToUtf8()), _message(std::move(message)) {}

  const String& Message() const { return _message; }

 private:
  String _message;
};

class InvalidArgumentError : public Error {
 public:
  InvalidArgumentError(String message, String parameterName)
      : Error(std::move(message)), _parameterName(std::move(parameterName)) {}

  const String& ParameterName() const { return _parameterName; }

 private:
  String _parameterName;
};

// clang-format off
struct FormatError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct UriFormatError : Error { using Error::Error; };
// clang-format on

// The error's message and those of its causes, a line each, for a person to read.
std::string Describe(const std::exception_ptr& error);

}  // namespace Windows::inline Foundation
