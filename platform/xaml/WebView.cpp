#include "platform/xaml/WebView.h"

#include "platform/urlmon/UrlMon.h"

namespace Windows::UI::Xaml::Controls {

void WebView::Navigate(const Uri& source) {
  if (!_hostedView) {
    throw InvalidOperationError(u"The web view is not in the window");
  }
  _hostedView->Navigate(source, UrlMon::UserAgent());
}

void WebView::EnterWindow() {
  _hostedView = Host::Current().CreateWebView();
  FrameworkElement::EnterWindow();
}

void WebView::LeaveWindow() {
  FrameworkElement::LeaveWindow();
  _hostedView.reset();
}

}  // namespace Windows::UI::Xaml::Controls
