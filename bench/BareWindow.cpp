// The barest window on the engine, drawn as Ondavel's is: what the benchmark measures Ondavel against.

#include <webkit/webkit.h>

#include <cstdlib>

#include "platform/gtk/Drawing.h"

// As large as Ondavel's window opens.
constexpr int WIDTH = 430;
constexpr int HEIGHT = 780;

int main(int argc, char** argv) {
  using Windows::Desktop::Drawing;
  if (argc != 2) {
    g_printerr("usage: BareWindow URL\n");
    return EXIT_FAILURE;
  }
  const Drawing drawing = Windows::Desktop::ChooseDrawing(gtk_get_minor_version());
  gtk_init();

  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", webkit_network_session_new_ephemeral(), nullptr));
  if (drawing == Drawing::SOFTWARE) {
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  webkit_web_view_load_uri(view, argv[1]);

  auto* window = GTK_WINDOW(gtk_window_new());
  gtk_window_set_default_size(window, WIDTH, HEIGHT);
  gtk_window_set_child(window, GTK_WIDGET(view));
  gtk_window_present(window);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
