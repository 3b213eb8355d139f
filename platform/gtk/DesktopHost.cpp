#include "platform/gtk/DesktopHost.h"

#include <array>
#include <csignal>
#include <utility>

#include "platform/gtk/EngineView.h"
#include "platform/xaml/Application.h"
#include "platform/xaml/Window.h"

namespace Windows::Desktop {
namespace {

// About that of a large phone.
constexpr UI::Xaml::Size INITIAL_SIZE{430, 780};

}  // namespace

DesktopHost::DesktopHost(const Manifest& manifest, Instance& instance, Drawing drawing)
    : Host(ApplicationModel::Package::Installed(manifest.packageName)),
      _instance(instance),
      _drawing(drawing),
      _dispatcher([&instance] { instance.Quit(); }),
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
      application.Suspend([this] { _instance.Quit(); });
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

}  // namespace Windows::Desktop
