#include "platform/gtk/EngineView.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/foundation/Errors.h"

namespace Windows::Desktop {
namespace {

Reference<WebKitWebView> NewView(WebKitNetworkSession* network, Drawing drawing) {
  const Reference<WebKitSettings> settings(webkit_settings_new());
  // On some well-known hosts the quirks would send a user agent of their own.
  webkit_settings_set_enable_site_specific_quirks(settings.get(), FALSE);
  if (drawing == Drawing::SOFTWARE) {
    webkit_settings_set_hardware_acceleration_policy(settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  gpointer view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", network, "settings", settings.get(), nullptr);
  return Reference<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
}

// The engine takes plain "C" for American English, but tells sites of a language "C" in C.UTF-8. This can go when it
// treats the two alike.
void MendLanguage(WebKitWebContext* context) {
  if (std::string_view(std::setlocale(LC_CTYPE, nullptr)).starts_with("C.")) {
    const std::array<const char*, 2> languages{"en-US", nullptr};
    webkit_web_context_set_preferred_languages(context, languages.data());
  }
}

bool HasScheme(const char* uri, std::initializer_list<const char*> schemes) {
  const char* scheme = g_uri_peek_scheme(uri);
  return std::ranges::any_of(schemes, [scheme](const char* wanted) { return g_strcmp0(scheme, wanted) == 0; });
}

bool IsWebAddress(const char* uri) {
  return HasScheme(uri, {"https", "http"});
}

const char* AddressOf(WebKitNavigationAction* action) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

// For an address that it cannot show, such as a phone app's, the engine would put an error text in the page's place.
gboolean IgnoreForeignAddress(WebKitWebView* /*view*/, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    return GDK_EVENT_PROPAGATE;
  }
  const char* uri =
      AddressOf(webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
  if (IsWebAddress(uri) || HasScheme(uri, {"about", "blob", "data"})) {
    return GDK_EVENT_PROPAGATE;
  }
  webkit_policy_decision_ignore(decision);
  return GDK_EVENT_STOP;
}

}  // namespace

EngineView::EngineView(Dispatcher& dispatcher, GtkOverlay* parent, Drawing drawing)
    : _parent(parent), _network(webkit_network_session_new_ephemeral()), _view(NewView(_network.get(), drawing)) {
  const auto onDownload = [](WebKitNetworkSession*, WebKitDownload* download) { webkit_download_cancel(download); };
  const auto onNewWindow = [this](WebKitWebView*, WebKitNavigationAction* action) -> GtkWidget* {
    OpenHere(action);
    return nullptr;
  };
  const auto onCrash = [this](WebKitWebView*, WebKitWebProcessTerminationReason) { RecoverFromCrash(); };
  _connections.push_back(dispatcher.Connect(_network.get(), "download-started", onDownload));
  _connections.push_back(dispatcher.Connect(_view.get(), "decide-policy", IgnoreForeignAddress));
  _connections.push_back(dispatcher.Connect(_view.get(), "create", onNewWindow));
  _connections.push_back(dispatcher.Connect(_view.get(), "web-process-terminated", onCrash));

  MendLanguage(webkit_web_view_get_context(_view.get()));
  gtk_overlay_add_overlay(_parent, GTK_WIDGET(_view.get()));
  gtk_widget_grab_focus(GTK_WIDGET(_view.get()));
}

EngineView::~EngineView() {
  gtk_overlay_remove_overlay(_parent, GTK_WIDGET(_view.get()));
}

void EngineView::Navigate(const Uri& uri, const String& userAgent) {
  _startUri = uri.AbsoluteUri();
  // The engine takes the empty text for its own user agent.
  webkit_settings_set_user_agent(webkit_web_view_get_settings(_view.get()), userAgent.ToUtf8().c_str());
  webkit_web_view_load_uri(_view.get(), _startUri.ToUtf8().c_str());
}

void EngineView::OpenHere(WebKitNavigationAction* newWindowAction) {
  const char* uri = AddressOf(newWindowAction);
  // The engine trusts what its embedder loads, so a site must not get a local file or a script loaded this way.
  if (IsWebAddress(uri)) {
    webkit_web_view_load_uri(_view.get(), uri);
  }
}

void EngineView::RecoverFromCrash() {
  if (_crashLimit.IsExceededByCrashAt(std::chrono::steady_clock::now())) {
    throw Error(u"The web engine's process keeps dying");
  }
  // Not a reload, which does nothing if the process died before the first page arrived.
  const char* current = webkit_web_view_get_uri(_view.get());
  const std::string uri = current != nullptr && IsWebAddress(current) ? current : _startUri.ToUtf8();
  webkit_web_view_load_uri(_view.get(), uri.c_str());
}

}  // namespace Windows::Desktop
