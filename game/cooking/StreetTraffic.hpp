// The car and the bird that pass behind the street-side dishes (hot dog, spaghetti).
#pragma once

#include <functional>

#include "engine/motion/Actions.hpp"

namespace cooking {

// Drives to `end` in 13 s, jumps back to `restart`, waits 2 s; forever.
engine::Ref<engine::Action> carRound(engine::Vec2 end, engine::Vec2 restart);
// Flies off the left edge in 7.33 s, comes back from the right edge to `rest` in 3 s, waits
// 0.67 s and flaps; forever.
engine::Ref<engine::Action> birdRound(engine::Vec2 rest, std::function<void()> flap);

}  // namespace cooking
