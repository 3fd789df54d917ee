// The game's one random generator, seeded by the platform so that runs repeat.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}
  // A non-negative integer, as the game's "random number modulo n" expects.
  int next() { return static_cast<int>(generator_() & 0x7fffffff); }

 private:
  std::mt19937 generator_;
};

}  // namespace engine
