#include "platform/xaml/SuspendingOperation.h"

namespace Windows::ApplicationModel {

void SuspendingDeferral::Complete() {
  const auto operation = std::exchange(_operation, nullptr);
  if (operation && --operation->_openDeferrals == 0) {
    operation->_onSuspended();
  }
}

SuspendingDeferral SuspendingOperation::GetDeferral() {
  ++_openDeferrals;
  return SuspendingDeferral(shared_from_this());
}

}  // namespace Windows::ApplicationModel
