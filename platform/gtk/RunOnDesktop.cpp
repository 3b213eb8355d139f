#include "platform/gtk/RunOnDesktop.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/foundation/Errors.h"
#include "platform/gtk/DesktopHost.h"
#include "platform/gtk/Drawing.h"
#include "platform/gtk/Handles.h"
#include "platform/gtk/Instance.h"

namespace Windows::Desktop {
namespace {

// Null if there is none. Whoever asks GLib for the bus while the result lives shares its connection.
Reference<GDBusConnection> ConnectToSessionBus() {
  Reference<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
  if (!bus) {
    // X11 may still lead to an accessibility bus. Without a session bus, GTK 4.8 crashes on it and the engine's sandbox
    // cannot reach it. This can go when both cope.
    setenv("GTK_A11Y", "none", /*overwrite=*/1);
    setenv("WEBKIT_A11Y_BUS_ADDRESS", "", /*overwrite=*/1);
  }
  return bus;
}

void InitializeGtk(const Manifest& manifest) {
  // X11 takes the window's class from this name, and the desktop entry knows the window by that class.
  g_set_prgname(manifest.applicationId);
  g_set_application_name(manifest.displayName);
  if (gtk_init_check() == FALSE) {
    throw Error(u"Cannot open a display");
  }
}

}  // namespace

int RunOnDesktop(const Manifest& manifest, const std::function<void()>& entry) {
  try {
    // The engine's own switch, which would otherwise be the program's too.
    unsetenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS");
    const Drawing drawing = ChooseDrawing(gtk_get_minor_version());
    const Reference<GDBusConnection> bus = ConnectToSessionBus();
    InitializeGtk(manifest);

    Instance instance(manifest.applicationId);
    if (instance.IsPrimary()) {
      DesktopHost host(manifest, instance, drawing);
      entry();
    } else {
      instance.Run();
    }
    return EXIT_SUCCESS;
  } catch (...) {
    std::cerr << manifest.displayName << ": " << Describe(std::current_exception()) << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace Windows::Desktop
