// A kitchen character's idle cycle: "breathing" and "ani1" to "ani5", each played once and
// followed by its wait, forever.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/motion/Actions.hpp"

using IdleWaits = std::array<engine::Seconds, 6>;

// `playOnce` plays a clip of the character's own timeline once.
engine::Ref<engine::Action> idleCycle(std::function<void(const std::string&)> playOnce,
                                      const IdleWaits& waits);
