// Idle cycles.
#include "core/IdleCycle.hpp"

#include <vector>

// Pairs each clip with the wait of the same index and loops the list. The sequence does not watch
// the clip, so a wait shorter than its clip lets the next one start early.
engine::Ref<engine::Action> idleCycle(std::function<void(const std::string&)> playOnce,
                                      const IdleWaits& waits) {
  static constexpr const char* kClips[] = {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"};
  std::vector<engine::Ref<engine::Action>> steps;
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const std::string clip = kClips[i];
    steps.push_back(engine::call([playOnce, clip] { playOnce(clip); }));
    steps.push_back(engine::wait(waits[i]));
  }
  return engine::forever(engine::sequence(std::move(steps)));
}
