// The values by which the five dishes differ within the shared cooking-scene frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/IdleCycle.hpp"
#include "engine/basics/Time.hpp"

namespace cooking {

inline constexpr const char* kCaptureButton = "capture.png";
inline constexpr const char* kRateUsButton = "rateUs.png";

// A kitchen character: its node in the layout, its own timeline file, and the waits after
// "breathing" and "ani1" to "ani5" of its idle cycle.
struct Character {
  std::string node;
  std::string timelineFile;
  IdleWaits waits;
};

struct DishSetup {
  std::string layoutFile;
  std::string fourthButton;
  int dishNumber = 0;
  std::string nextScene;  // class name of the next dish; empty for the last dish
  std::string popupDishNode;
  engine::Seconds popupStay = 0;
  std::string voice;                  // the start popup's spoken line
  std::vector<Character> characters;  // their timelines run from initialisation on
  bool lateStart = false;             // a further 1 s wait after the popup, then startCookingLate
  // The dish's class in the game's list of dishes, which gives its number and next dish;
  // empty for a dish outside the list, which sets those two itself.
  std::string sceneClass{};
};

}  // namespace cooking
