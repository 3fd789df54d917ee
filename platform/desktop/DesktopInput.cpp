// Mouse and keys to touches and the back key.
#include "platform/desktop/DesktopInput.hpp"

#include <SDL2/SDL.h>

#include <optional>

#include "engine/Input.hpp"

namespace desktop {

namespace {

// Turns SDL events into one finger's touches and key presses for the input router. pressed_ pairs
// the calls: a left press begins a touch, motion counts only during it, and a release or lost
// focus ends it. phoneKey gives nothing for other keys, which handle then drops.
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

void DesktopInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A second press while the finger is down is ignored, so one touch never begins twice.
      if (event.button.button != SDL_BUTTON_LEFT || pressed_) return;
      pressed_ = true;
      last_ = toView_(event.button.x, event.button.y);
      input_.touchDown(kFinger, last_);
      return;
    case SDL_MOUSEMOTION:
      if (!pressed_) return;
      last_ = toView_(event.motion.x, event.motion.y);
      input_.touchMove(kFinger, last_);
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return;
      pressed_ = false;
      last_ = toView_(event.button.x, event.button.y);
      input_.touchUp(kFinger, last_);
      return;
    case SDL_WINDOWEVENT:
      // A release outside a window that lost the focus never arrives: the finger is gone.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !pressed_) return;
      pressed_ = false;
      // The focus event carries no position, so the cancel uses the last one seen.
      input_.touchCancel(kFinger, last_);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; only the first is passed on.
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

}  // namespace desktop
