// SDL's input as the game's one finger and back key: on a phone the first finger on the
// screen, on a desktop the left mouse button; Escape, Backspace and a phone's back key are
// the back key. The mouse events SDL makes up from touches are not taken a second time.
#pragma once

#include <SDL2/SDL_touch.h>

#include <functional>
#include <optional>

#include "engine/basics/Geometry.hpp"

union SDL_Event;

namespace engine {
class InputRouter;
}

namespace runner {

class EventInput {
 public:
  // `toView` turns window coordinates into the game's view pixels; a finger's place, a
  // fraction of the window across and down, is that fraction of `frame`.
  using ToView = std::function<engine::Vec2(int x, int y)>;

  EventInput(engine::InputRouter& input, ToView toView, engine::Size frame)
      : input_(input), toView_(std::move(toView)), frame_(frame) {}

  void handle(const SDL_Event& event);

 private:
  static constexpr int kFinger = 0;

  void press(engine::Vec2 view);
  void drag(engine::Vec2 view);
  void lift(engine::Vec2 view);
  engine::Vec2 fingerView(float x, float y) const;

  engine::InputRouter& input_;
  ToView toView_;
  engine::Size frame_;
  bool pressed_ = false;
  std::optional<SDL_FingerID> finger_;  // the finger that pressed, when one did
  engine::Vec2 last_;
};

}  // namespace runner
