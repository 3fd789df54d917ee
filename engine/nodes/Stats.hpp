// Counters that tests and benchmarks read: how many nodes are alive.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Stats {
 public:
  void nodeCreated() { live_.fetch_add(1, std::memory_order_relaxed); }
  void nodeDestroyed() { live_.fetch_sub(1, std::memory_order_relaxed); }
  std::int64_t liveNodes() const { return live_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::int64_t> live_{0};
};

}  // namespace engine
