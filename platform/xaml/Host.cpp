#include "platform/xaml/Host.h"

#include <utility>

#include "platform/foundation/Errors.h"

namespace Windows::UI::Xaml {
namespace {

Host* currentHost = nullptr;

}  // namespace

Host::Host(ApplicationModel::Package package) : _package(std::move(package)) {
  currentHost = this;
}

Host::~Host() {
  currentHost = nullptr;
}

Host& Host::Current() {
  if (currentHost == nullptr) {
    throw InvalidOperationError(u"The application has no host");
  }
  return *currentHost;
}

}  // namespace Windows::UI::Xaml
