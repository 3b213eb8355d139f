#pragma once

#include <memory>

namespace Windows::inline Foundation {

template <auto RELEASE>
struct Releaser {
  void operator()(auto* handle) const { RELEASE(handle); }
};

// Owns a C library's handle, and gives it back through that library's function.
template <typename T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<RELEASE>>;

}  // namespace Windows::inline Foundation
