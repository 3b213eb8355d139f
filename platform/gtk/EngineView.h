#pragma once

#include <webkit/webkit.h>

#include <vector>

#include "platform/gtk/CrashLimit.h"
#include "platform/gtk/Dispatcher.h"
#include "platform/gtk/Drawing.h"
#include "platform/gtk/Handles.h"
#include "platform/xaml/Host.h"

namespace Windows::Desktop {

// WebKit's view, set up for one window that keeps nothing: no stored site data, no downloads, no second window.
class EngineView final : public UI::Xaml::IHostedWebView {
 public:
  // Covers the parent and takes the keyboard. The dispatcher and the parent must outlive the view.
  EngineView(Dispatcher& dispatcher, GtkOverlay* parent, Drawing drawing);
  ~EngineView() override;

  void Navigate(const Uri& uri, const String& userAgent) override;

 private:
  void OpenHere(WebKitNavigationAction* newWindowAction);
  void RecoverFromCrash();

  GtkOverlay* _parent;
  Reference<WebKitNetworkSession> _network;
  Reference<WebKitWebView> _view;
  String _startUri;
  CrashLimit _crashLimit;
  std::vector<Connection> _connections;
};

}  // namespace Windows::Desktop
