// Simulated time: seconds as double, advanced by whole frames.
#pragma once

#include <cstdint>

namespace engine {

using Seconds = double;

inline constexpr int kFramesPerSecond = 30;
inline constexpr Seconds kFrameSeconds = 1.0 / kFramesPerSecond;

// Timed effects whose remaining time is below this count as due; it absorbs the rounding
// of summed frame lengths, far below one frame.
inline constexpr Seconds kTimeEpsilon = 1e-6;

inline Seconds framesToSeconds(std::int64_t frames) {
  return static_cast<Seconds>(frames) / kFramesPerSecond;
}

}  // namespace engine
