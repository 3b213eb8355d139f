#pragma once

#include "platform/foundation/String.h"

namespace Windows::inline Foundation {

// An absolute URI.
class Uri {
 public:
  // Raises UriFormatError for a text that is not one.
  explicit Uri(const String& text);

  const String& AbsoluteUri() const { return _absoluteUri; }
  // In lower case.
  const String& Scheme() const { return _scheme; }
  // Null or empty when there is none.
  const String& Host() const { return _host; }
  // With its escapes decoded. Null when one of them stands for NUL or a slash, which no segment can hold.
  const String& Path() const { return _path; }

 private:
  String _absoluteUri;
  String _scheme;
  String _host;
  String _path;
};

}  // namespace Windows::inline Foundation
