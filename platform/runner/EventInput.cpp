// Fingers, the mouse and keys to touches and the back key.
#include "platform/runner/EventInput.hpp"

#include <SDL2/SDL.h>

#include "engine/nodes/Input.hpp"

namespace runner {

namespace {

// Merges mouse and finger events into a single pointer for the input router and passes on the few
// keys the game knows. handle decides whether an event belongs to the current press; press, drag
// and lift then update the state and forward it in view coordinates. A set finger_ means a finger
// holds the press, while pressed_ without finger_ means the mouse does.
std::optional<engine::Key> phoneKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return engine::kEscape;
    case SDLK_BACKSPACE:
      return engine::Key::Backspace;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Leaves finger_ alone: the finger case sets it beforehand, and for the mouse it is already empty.
void EventInput::press(engine::Vec2 view) {
  pressed_ = true;
  last_ = view;
  input_.touchDown(kFinger, last_);
}

void EventInput::drag(engine::Vec2 view) {
  last_ = view;
  input_.touchMove(kFinger, last_);
}

// Clears both marks, so the next press may come from either the mouse or a finger.
void EventInput::lift(engine::Vec2 view) {
  pressed_ = false;
  finger_.reset();
  last_ = view;
  input_.touchUp(kFinger, last_);
}

// On a frame 1280 wide, x = 0.25 gives 320.
engine::Vec2 EventInput::fingerView(float x, float y) const {
  return {x * frame_.width, y * frame_.height};
}

void EventInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          pressed_)
        return;
      press(toView_(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      // While a finger holds the press, a real mouse must not move it.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !pressed_ || finger_) return;
      drag(toView_(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !pressed_ || finger_)
        return;
      lift(toView_(event.button.x, event.button.y));
      return;
    case SDL_FINGERDOWN:
      if (pressed_) return;  // one finger at a time: others wait until it is lifted
      finger_ = event.tfinger.fingerId;
      press(fingerView(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_FINGERMOTION:
      // Fingers that came down during another press were never recorded, so their moves and lifts
      // end here.
      if (!finger_ || *finger_ != event.tfinger.fingerId) return;
      drag(fingerView(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != event.tfinger.fingerId) return;
      lift(fingerView(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_WINDOWEVENT:
      // A release outside a window that lost the focus never arrives: the finger is gone.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !pressed_) return;
      pressed_ = false;
      finger_.reset();
      // The window event carries no position, so the touch is cancelled at its last known place.
      input_.touchCancel(kFinger, last_);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated key-down events; the game gets just the first.
      if (event.key.repeat != 0) return;
      if (const auto key = phoneKey(event.key.keysym.sym)) {
        if (event.type == SDL_KEYDOWN)
          input_.keyPressed(*key);
        else
          input_.keyReleased(*key);
      }
      return;
    default:
      return;
  }
}

}  // namespace runner
