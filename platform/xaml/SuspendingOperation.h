#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Windows::ApplicationModel {

class SuspendingOperation;

// Holds a suspension back until it is completed. Dropping it does not complete it.
class SuspendingDeferral {
 public:
  SuspendingDeferral(SuspendingDeferral&&) = default;
  SuspendingDeferral& operator=(SuspendingDeferral&&) = default;
  ~SuspendingDeferral() = default;

  // Only the first call counts.
  void Complete();

 private:
  friend SuspendingOperation;
  explicit SuspendingDeferral(std::shared_ptr<SuspendingOperation> operation) : _operation(std::move(operation)) {}

  std::shared_ptr<SuspendingOperation> _operation;
};

// One suspension, which goes ahead when the last of its deferrals is completed. It is shared with those deferrals, and
// like them belongs to the window's thread.
class SuspendingOperation : public std::enable_shared_from_this<SuspendingOperation> {
 public:
  explicit SuspendingOperation(std::function<void()> onSuspended) : _onSuspended(std::move(onSuspended)) {}

  SuspendingDeferral GetDeferral();

 private:
  friend SuspendingDeferral;

  std::function<void()> _onSuspended;
  int _openDeferrals = 0;
};

class SuspendingEventArgs {
 public:
  explicit SuspendingEventArgs(ApplicationModel::SuspendingOperation& operation) : _operation(operation) {}

  ApplicationModel::SuspendingOperation& SuspendingOperation() const { return _operation; }

 private:
  ApplicationModel::SuspendingOperation& _operation;
};

}  // namespace Windows::ApplicationModel
