#include "platform/gtk/DesktopHost.h"

#include <array>
#include <chrono>
#include <csignal>
#include <utility>

#include "platform/gtk/EngineView.h"
#include "platform/xaml/Application.h"
#include "platform/xaml/Window.h"

namespace Windows::Desktop {
namespace {

// About that of a large phone.
constexpr UI::Xaml::Size INITIAL_SIZE{430, 780};
constexpr std::chrono::milliseconds CANCELLING_INTERVAL(50);

void CancelDialogs() {
  GListModel* windows = gtk_window_get_toplevels();
  // Backwards, since a dialog may leave the list when it is answered.
  for (guint index = g_list_model_get_n_items(windows); index > 0; --index) {
    const Reference<void> window(g_list_model_get_item(windows, index - 1));
    if (GTK_IS_DIALOG(window.get())) {
      gtk_dialog_response(GTK_DIALOG(window.get()), GTK_RESPONSE_CANCEL);
    }
  }
}

}  // namespace

DesktopHost::DesktopHost(const Manifest& manifest, Instance& instance, Drawing drawing)
    : Host(ApplicationModel::Package::Installed(manifest.packageName)),
      _instance(instance),
      _drawing(drawing),
      _dispatcher([this] { Quit(); }),
      _window(GTK_WINDOW(gtk_window_new())),
      _layers(GTK_OVERLAY(gtk_overlay_new())),
      _backdrop(gtk_drawing_area_new()) {
  gtk_overlay_set_child(_layers, _backdrop);
  gtk_window_set_child(_window.get(), GTK_WIDGET(_layers));
  gtk_window_set_title(_window.get(), manifest.displayName);
  gtk_window_set_default_size(_window.get(), INITIAL_SIZE.width, INITIAL_SIZE.height);
  _instance.AddWindow(_window.get());
}

void DesktopHost::Run(UI::Xaml::Application& application) {
  bool isSuspending = false;
  const auto suspend = [&] {
    if (!std::exchange(isSuspending, true)) {
      application.Suspend([this] { Quit(); });
    }
  };
  const auto onClose = [&](GtkWindow*) -> gboolean {
    suspend();
    return GDK_EVENT_STOP;
  };
  const auto onLaunch = [&](const ApplicationModel::LaunchActivatedEventArgs& e) { application.Launch(e); };
  const auto onResize = [](GtkDrawingArea*, int width, int height) {
    UI::Xaml::Window::Current().Resize({width, height});
  };

  const std::array sources{_dispatcher.WatchUnixSignal(SIGTERM, suspend), _dispatcher.WatchUnixSignal(SIGINT, suspend)};
  const std::array connections{_dispatcher.Connect(_window.get(), "close-request", onClose),
                               _instance.OnLaunch(_dispatcher, onLaunch),
                               _dispatcher.Connect(_backdrop, "resize", onResize)};
  _instance.Run();
  _dispatcher.RaiseKeptError();
}

void DesktopHost::Post(std::function<void()> task) {
  _dispatcher.Post(std::move(task));
}

void DesktopHost::ShowWindow() {
  gtk_window_present(_window.get());
}

std::unique_ptr<UI::Xaml::IHostedWebView> DesktopHost::CreateWebView() {
  return std::make_unique<EngineView>(_dispatcher, _layers, _drawing);
}

void DesktopHost::Quit() {
  _instance.Quit();
  // The engine runs its print dialog in a loop of its own, which keeps ours from ending until the dialog is answered.
  // Once is not enough, since the page may open the next. This can go when the engine no longer waits like that.
  _dialogCanceller = _dispatcher.Repeat(CANCELLING_INTERVAL, CancelDialogs);
}

}  // namespace Windows::Desktop
