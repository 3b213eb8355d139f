#pragma once

#include <atomic>
#include <memory>

namespace Windows::inline Foundation {

// Owns a T that is created on first use, from any thread and without a lock. When first uses overlap, each may create
// one; the first to be stored stays, and every caller gets that one.
template <typename T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy&) = delete;
  Lazy& operator=(const Lazy&) = delete;
  ~Lazy() { delete _object.load(); }

  T& Get() {
    T* stored = _object.load();
    if (stored == nullptr) {
      auto created = std::make_unique<T>();
      if (_object.compare_exchange_strong(stored, created.get())) {
        stored = created.release();
      }
    }
    return *stored;
  }

 private:
  std::atomic<T*> _object = nullptr;
};

}  // namespace Windows::inline Foundation
