#pragma once

#include "platform/foundation/TypeIdentity.h"

namespace Windows::UI::Xaml {

class NavigationFailedEventArgs {
 public:
  explicit NavigationFailedEventArgs(TypeIdentity sourcePageType) : _sourcePageType(sourcePageType) {}

  TypeIdentity SourcePageType() const { return _sourcePageType; }

  bool Handled() const { return _handled; }
  void Handled(bool value) { _handled = value; }

 private:
  TypeIdentity _sourcePageType;
  bool _handled = false;
};

}  // namespace Windows::UI::Xaml
