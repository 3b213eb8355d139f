/*
 * Declares the controls that hold content: Page builds on UserControl and UserControl on
 * ContentControl, while Grid branches off on its own. Each except ContentControl carries a TYPE
 * with its full platform name.
 */
#pragma once

#include <utility>

#include "platform/foundation/TypeIdentity.h"
#include "platform/xaml/FrameworkElement.h"

namespace Windows::UI::Xaml::Controls {

// The using declaration makes Content public here and, through public inheritance, in the controls
// below.
class ContentControl : public FrameworkElement {
 public:
  using FrameworkElement::Content;
};

class Grid final : public ContentControl {
 public:
  static constexpr TypeDeclaration TYPE{u"Windows.UI.Xaml.Controls.Grid", TypeKind::PLATFORM};
};

class UserControl : public ContentControl {
 public:
  static constexpr TypeDeclaration TYPE{u"Windows.UI.Xaml.Controls.UserControl", TypeKind::PLATFORM};
};

class Page : public UserControl {
 public:
  // Hides the one from UserControl. A derived page that declares no TYPE would be found under this
  // name.
  static constexpr TypeDeclaration TYPE{u"Windows.UI.Xaml.Controls.Page", TypeKind::PLATFORM};

  // What the frame was given when it navigated to this page.
  const ObjectPtr& NavigationParameter() const { return _navigationParameter; }
  void NavigationParameter(ObjectPtr value) { _navigationParameter = std::move(value); }

 private:
  ObjectPtr _navigationParameter;
};

}  // namespace Windows::UI::Xaml::Controls
