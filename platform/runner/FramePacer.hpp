// Holds a loop to 30 frames a second of wall-clock time.
#pragma once

#include <cstdint>

namespace runner {

class FramePacer {
 public:
  // Sleeps until the next frame is due. After a stall it catches up by a few frames at most.
  void wait();

 private:
  static constexpr int kMostFramesBehind = 5;
  std::uint64_t due_ = 0;  // performance-counter time the next frame is due
};

}  // namespace runner
