#include "platform/foundation/Uri.h"

#include <glib.h>

#include "platform/foundation/Errors.h"
#include "platform/foundation/Owned.h"
#include "platform/foundation/Unicode.h"

namespace Windows::inline Foundation {
namespace {

using OwnedText = Owned<char, g_free>;

String ToString(const char* text) {
  return text != nullptr ? String::FromUtf8(text) : nullptr;
}

}  // namespace

Uri::Uri(const String& text) {
  const Owned<GUri, g_uri_unref> uri(g_uri_parse(text.ToUtf8().c_str(), G_URI_FLAGS_ENCODED, nullptr));
  // GLib lets control characters through, and takes a NUL for the end of the text.
  if (!uri || HasControlCharacter(text.View())) {
    throw UriFormatError(u"\"" + text + u"\" is not an absolute URI");
  }
  _absoluteUri = ToString(OwnedText(g_uri_to_string(uri.get())).get());
  _scheme = ToString(g_uri_get_scheme(uri.get()));
  _host = ToString(g_uri_get_host(uri.get()));
  _path = ToString(OwnedText(g_uri_unescape_string(g_uri_get_path(uri.get()), "/")).get());
}

}  // namespace Windows::inline Foundation
