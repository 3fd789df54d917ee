// A dish's tap chain as data: one row per step, as the dish's step table reads.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/basics/Time.hpp"

namespace cooking {

// Effects a step may have, at once or in a callback of its sequence.
struct Sound {
  std::string file;
  bool loop = false;
};
struct Clip {
  std::string timeline;  // the dish's name for one of its timelines: "main", a board, the hint
  std::string clip;
  bool loop = false;
};
struct StopSounds {};
struct Celebrate {};  // the completion sound and the explosion burst
struct Enable {
  int step;
};
struct Custom {
  std::function<void()> run;
};
using Effect = std::variant<Sound, Clip, StopSounds, Celebrate, Enable, Custom>;

// What a tap must land on: a child of the layout root, or a child of one of its children
// (a board's knife, a grid item), hit-tested in that container's space.
struct Target {
  std::string node;
  std::string container;
};

// A wait, then the effects of one callback.
struct Beat {
  engine::Seconds wait;
  std::vector<Effect> effects;
};

struct Step {
  int number;
  Target target;
  std::vector<Effect> atOnce;
  std::vector<Beat> then;
};

using StepTable = std::vector<Step>;

// The vocabulary the tables are written in.
inline Target at(std::string node) {
  return {std::move(node), {}};
}
inline Target inside(std::string container, std::string node) {
  return {std::move(node), std::move(container)};
}
inline Effect sound(std::string file) {
  return Sound{std::move(file), false};
}
inline Effect soundLoop(std::string file) {
  return Sound{std::move(file), true};
}
inline Effect main(std::string clip) {
  return Clip{"main", std::move(clip), false};
}
inline Effect mainLoop(std::string clip) {
  return Clip{"main", std::move(clip), true};
}
inline Effect clipOn(std::string timeline, std::string clip) {
  return Clip{std::move(timeline), std::move(clip), false};
}
inline Effect clipLoopOn(std::string timeline, std::string clip) {
  return Clip{std::move(timeline), std::move(clip), true};
}
inline Effect popClose() {
  return sound("sounds/pop_up_close.mp3");
}
inline Effect popOpen() {
  return sound("sounds/pop_up_open.mp3");
}
inline Effect stopSounds() {
  return StopSounds{};
}
inline Effect celebrate() {
  return Celebrate{};
}
inline Effect enable(int step) {
  return Enable{step};
}
inline Effect custom(std::function<void()> run) {
  return Custom{std::move(run)};
}
inline Beat after(engine::Seconds wait, std::vector<Effect> effects = {}) {
  return {wait, std::move(effects)};
}

}  // namespace cooking
