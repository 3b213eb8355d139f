#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Tests {

// Calls task(0) to task(count - 1), each on a thread of its own, as nearly at once as it can, and waits for them.
void RunTogether(std::size_t count, const auto& task) {
  std::atomic<std::size_t> ready = 0;
  std::vector<std::jthread> threads;
  for (std::size_t index = 0; index < count; ++index) {
    threads.emplace_back([&, index] {
      // Spins, because threads that sleep on a latch wake one after another.
      for (++ready; ready < count;) {
        std::this_thread::yield();
      }
      task(index);
    });
  }
}

}  // namespace Tests
