// The first finger or the mouse as the one touch and the keys as the phone's back key, as the
// game's input sees them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/runner/EventInput.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using runner::EventInput;

namespace {

// Feeds hand-made SDL events to an EventInput and records what the engine's listeners hear. The
// helpers each fill in one event and pass it to `input`, which drives the engine's input, whose
// touch and key listeners append short texts to `heard`. Every test compares that whole list, so
// an event too many, one missing or one out of order fails it. SetUp must have added the listeners
// before the first event is sent.
struct InputTest : ::testing::Test {
  // Declared before `input`, which is built from this engine's input and is destroyed before it.
  testing_support::TestEngine engine;
  // A window twice the game's size: window coordinates halve into view pixels.
  EventInput input{engine->input(),
                   [](int x, int y) {
                     return Vec2{x / 2.0, y / 2.0};
                   },
                   Size{960, 640}};
  std::vector<std::string> heard;

  void SetUp() override {
    engine->stage().runFirst(Scene::create());
    // Captured by value in the handlers, since they are called long after SetUp has returned. The
    // cast drops fractions, so the tests use places that come out whole, such as 420,150 halved to
    // 210,75.
    auto at = [](const char* what, const Touch& t) {
      return std::string(what) + " " + std::to_string(static_cast<int>(t.view.x)) + "," +
             std::to_string(static_cast<int>(t.view.y)) + " id" + std::to_string(t.id);
    };
    TouchHandlers touch;
    touch.down = [this, at](const Touch& t) {
      heard.push_back(at("down", t));
      return true;
    };
    touch.move = [this, at](const Touch& t) { heard.push_back(at("move", t)); };
    touch.up = [this, at](const Touch& t) { heard.push_back(at("up", t)); };
    touch.cancel = [this, at](const Touch& t) { heard.push_back(at("cancel", t)); };
    engine->input().addTouchListener(1, touch, true);
    KeyHandlers keys;
    keys.pressed = [this](Key k) { heard.push_back("pressed " + name(k)); };
    keys.released = [this](Key k) { heard.push_back("released " + name(k)); };
    engine->input().addKeyListener(1, keys);
  }

  static std::string name(Key key) {
    // A key that is neither of the two would show up as "other" rather than pass unnoticed.
    return key == Key::Back ? "back" : key == Key::Backspace ? "backspace" : "other";
  }

  // `which` is the button here, while SDL's field of that name is the mouse the event came from,
  // filled from `mouse`. The default 0 acts as a real mouse, and SDL_TOUCH_MOUSEID marks events
  // made up from a finger.
  void button(Uint32 type, Uint8 which, int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = mouse;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    input.handle(e);
  }
  void motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    input.handle(e);
  }
  // As SDL's phone backend delivers a finger: its place as fractions of the window.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    input.handle(e);
  }
  // Only the key code is set, not the scancode, so the keys must be told apart by code. SDL gives
  // a nonzero `repeat` for a key that is held down.
  void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    input.handle(e);
  }
  void focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(e);
  }
};

TEST_F(InputTest, TheLeftButtonPressesDragsAndLiftsOneFinger) {
  motion(10, 10);  // no finger down yet
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100);
  motion(300, 120);
  motion(400, 140);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 420, 150);
  // After the lift there is nothing to drag, so this motion is not heard.
  motion(500, 500);
  EXPECT_EQ(heard, (std::vector<std::string>{"down 100,50 id0", "move 150,60 id0",
                                             "move 200,70 id0", "up 210,75 id0"}));
}

TEST_F(InputTest, OtherButtonsAreNoFingerAndDoNotDisturbADrag) {
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 20);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 20, 20);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 40);
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 60, 60);
  // Ignored while the button is already down, yet the single release at 100,100 still ends the
  // touch, at 50,50.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 80, 80);  // no second finger
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 60, 60);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);  // already lifted
  EXPECT_EQ(heard, (std::vector<std::string>{"down 20,20 id0", "up 50,50 id0"}));
}

TEST_F(InputTest, TheFirstFingerIsTheTouchAndTheMouseMadeUpFromItIsNotTakenTwice) {
  // Half of 960 and a quarter of 640 give 480,160. The touch is heard as id0 although SDL calls
  // this finger 7.
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  // Halves to the same 480,160, so if it were taken too, the press would be heard twice.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 320, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger while the first is down
  finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
  motion(100, 100);  // the real mouse does not drag a finger's touch
  finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f);
  motion(1440, 640, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
  // The real mouse's button must not lift a touch that a finger began.
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
  finger(SDL_FINGERUP, 7, 0.75f, 0.5f);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1440, 640, SDL_TOUCH_MOUSEID);
  // Finger 8 was ignored while 7 was down, but its earlier events do not bar it now. The fraction
  // 1.0 gives 640, the full height, not 639.
  finger(SDL_FINGERDOWN, 8, 0.25f, 1.0f);  // a new touch once the first is lifted
  finger(SDL_FINGERUP, 8, 0.25f, 1.0f);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"down 480,160 id0", "move 720,320 id0", "up 720,320 id0",
                                      "down 240,640 id0", "up 240,640 id0"}));
}

TEST_F(InputTest, LosingTheFocusMidDragCancelsTheFingerWhereItLastWas) {
  focusLost();  // nothing pressed: nothing to cancel
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 40);
  motion(80, 60);
  // The focus event carries no place, so the cancel uses the last motion: 80,60 halved to 40,30.
  focusLost();
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);  // the release that comes late
  EXPECT_EQ(heard,
            (std::vector<std::string>{"down 20,20 id0", "move 40,30 id0", "cancel 40,30 id0"}));
}

TEST_F(InputTest, EscapeAndBackspaceAreTheBackKeyAndNothingElseIs) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // held: repeats are not new presses
  key(SDL_KEYUP, SDLK_ESCAPE);
  // Backspace is passed on as a key of its own, while Escape and the phone's back key both arrive
  // as Key::Back.
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  key(SDL_KEYUP, SDLK_BACKSPACE);
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  key(SDL_KEYUP, SDLK_AC_BACK);
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYUP, SDLK_q);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"pressed back", "released back", "pressed backspace",
                                      "released backspace", "pressed back", "released back"}));
}

}  // namespace
