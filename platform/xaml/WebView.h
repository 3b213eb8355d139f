#pragma once

#include <memory>

#include "platform/foundation/Uri.h"
#include "platform/xaml/FrameworkElement.h"
#include "platform/xaml/Host.h"

namespace Windows::UI::Xaml::Controls {

// Has the host's web engine behind it while it is in the window's tree.
class WebView final : public FrameworkElement {
 public:
  // Begins to navigate, with the user agent that urlmon holds now. Raises InvalidOperationError outside the window.
  void Navigate(const Uri& source);

 private:
  void EnterWindow() override;
  void LeaveWindow() override;

  std::unique_ptr<IHostedWebView> _hostedView;
};

}  // namespace Windows::UI::Xaml::Controls
