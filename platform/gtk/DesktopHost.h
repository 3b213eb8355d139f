#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>

#include "platform/gtk/Dispatcher.h"
#include "platform/gtk/Drawing.h"
#include "platform/gtk/Instance.h"
#include "platform/gtk/RunOnDesktop.h"
#include "platform/xaml/Host.h"

namespace Windows::Desktop {

// Hosts the application in a GTK window. Closing that window, SIGTERM and SIGINT suspend the application.
class DesktopHost final : public UI::Xaml::Host {
 public:
  // GTK must be initialised, and the instance, the primary one, must outlive the host.
  DesktopHost(const Manifest& manifest, Instance& instance, Drawing drawing);

  void Run(UI::Xaml::Application& application) override;
  void Post(std::function<void()> task) override;
  void ShowWindow() override;
  std::unique_ptr<UI::Xaml::IHostedWebView> CreateWebView() override;

 private:
  void Quit();

  Instance& _instance;
  Drawing _drawing;
  Dispatcher _dispatcher;
  Source _dialogCanceller;
  Owned<GtkWindow, gtk_window_destroy> _window;
  // GTK 4 reports changes of size only for a drawing area, so a blank one lies beneath the web view. The window owns
  // both of these.
  GtkOverlay* _layers;
  GtkWidget* _backdrop;
};

}  // namespace Windows::Desktop
