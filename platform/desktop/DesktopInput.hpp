// The desktop's input as the phone's: the left mouse button is one finger, Escape and
// Backspace are the back key.
#pragma once

#include <functional>

#include "engine/Geometry.hpp"

union SDL_Event;

namespace engine {
class InputRouter;
}

namespace desktop {

class DesktopInput {
 public:
  // `toView` turns window coordinates into the game's view pixels.
  using ToView = std::function<engine::Vec2(int x, int y)>;

  DesktopInput(engine::InputRouter& input, ToView toView)
      : input_(input), toView_(std::move(toView)) {}

  void handle(const SDL_Event& event);

 private:
  static constexpr int kFinger = 0;

  engine::InputRouter& input_;
  ToView toView_;
  bool pressed_ = false;
  engine::Vec2 last_;
};

}  // namespace desktop
