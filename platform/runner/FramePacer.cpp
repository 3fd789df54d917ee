// Frame pacing on SDL's performance counter.
#include "platform/runner/FramePacer.hpp"

#include <SDL2/SDL.h>

#include "engine/basics/Time.hpp"

namespace runner {

// Adds one frame to an absolute due time on each call, so the delay's rounding to whole
// milliseconds doesn't build up; when more than five frames late, it restarts the schedule from
// now.
void FramePacer::wait() {
  const Uint64 perSecond = SDL_GetPerformanceFrequency();
  const Uint64 perFrame = perSecond / engine::kFramesPerSecond;
  const Uint64 now = SDL_GetPerformanceCounter();
  due_ = due_ == 0 ? now + perFrame : due_ + perFrame;
  if (now < due_)
    SDL_Delay(static_cast<Uint32>((due_ - now) * 1000 / perSecond));
  else if (now - due_ > perFrame * kMostFramesBehind)
    due_ = now;
}

}  // namespace runner
