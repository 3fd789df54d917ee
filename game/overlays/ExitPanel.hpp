// The exit confirmation both overlays show: the "exitMenu.csb" panel "bg" with its "yes" and
// "no" buttons, resting off-screen until its clip slides it in.
#pragma once

#include <string>

#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Node.hpp"

class ExitPanel {
 public:
  enum class Button { None, Yes, No };

  // Adds the panel to `overlay`, centred and drawn above everything, held at its first frame.
  // Missing parts are logged and left out; the rest still works.
  void load(engine::Node& overlay);
  // "exitIn" or "exitOut", once.
  void play(const std::string& clip);
  // The button under a touch at `gl`, tested in the panel's own space.
  Button buttonAt(engine::Vec2 gl) const;

 private:
  engine::Ref<engine::Timeline> timeline_;
  engine::Node* panel_ = nullptr;
  engine::Node* yes_ = nullptr;
  engine::Node* no_ = nullptr;
};
