#pragma once

#include <glib-object.h>

#include "platform/foundation/Owned.h"

namespace Windows::Desktop {

// One reference to a GObject.
template <typename T>
using Reference = Owned<T, g_object_unref>;

inline void RemoveSource(GSource* source) {
  g_source_destroy(source);
  g_source_unref(source);
}

inline void DisconnectHandler(GClosure* handler) {
  g_closure_invalidate(handler);
  g_closure_unref(handler);
}

// Each of these ends its callbacks when it is dropped. The object that emits a signal may go before its Connection.
using Source = Owned<GSource, RemoveSource>;
using Connection = Owned<GClosure, DisconnectHandler>;

}  // namespace Windows::Desktop
