// The exit menu.
#include "overlays/exitMenu.hpp"

#include "app/SettingsKeys.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"

namespace {

// Moves the exit confirmation in and out and keeps its state in two settings rather than in
// members. kStatusExit says that the panel has fully arrived, and kTouchStateParentScene tells the
// scene below to ignore touches. The back key toggles the panel by the first flag, and "no" takes
// the same way out.
constexpr engine::Seconds kSlideSeconds = 0.5;
constexpr int kKeyPriority = 3;

engine::Settings& settings() {
  return engine::Engine::current().settings();
}

}  // namespace

engine::Ref<exitMenu> exitMenu::createExitMenu(engine::Node* menu, engine::Layer* layer) {
  return create(menu, layer);
}

engine::Ref<exitMenu> exitMenu::create(engine::Node* menu, engine::Layer* layer) {
  engine::Ref<exitMenu> overlay = engine::makeRef<exitMenu>();
  if (!overlay->init(menu, layer)) return nullptr;
  return overlay;
}

bool exitMenu::init(engine::Node*, engine::Layer*) {
  if (!loadAd::init()) return false;
  engine::logText("calling exit menu ");
  engine::InputRouter& input = engine::Engine::current().input();
  engine::TouchHandlers touch;
  touch.down = [this](const engine::Touch& t) { return onTouchDown(t); };
  input.addTouchListener(*this, std::move(touch), true);
  engine::KeyHandlers keys;
  keys.released = [this](engine::Key key) { onKeyReleased(key); };
  input.addKeyListener(kKeyPriority, std::move(keys), this);
  panel_.load(*this);
  return true;
}

void exitMenu::slide(const char* clip, std::function<void()> then) {
  panel_.play(clip);
  // The wait is a fixed half second, not tied to the clip's real length, so a change to the clip's
  // duration needs one to kSlideSeconds too.
  runAction(engine::sequence({engine::wait(kSlideSeconds), engine::call(std::move(then))}));
}

void exitMenu::onKeyReleased(engine::Key key) {
  engine::logText("pressed exitmenu ");
  if (key != engine::Key::Back && key != engine::Key::Backspace) return;
  engine::logText("pressed exitmenu before if ");
  // Raised before the slide starts and lowered after the slide out ends. With presses at 0 and 2
  // seconds, the scene below is told to ignore touches from 0 to 2.5, while kStatusExit is true
  // from 0.5 to 2.5.
  settings().setBool(kTouchStateParentScene, true);
  if (!settings().getBool(kStatusExit, false)) {
    slide("exitIn", [] { settings().setBool(kStatusExit, true); });
  } else {
    slide("exitOut", [] {
      settings().setBool(kTouchStateParentScene, false);
      settings().setBool(kStatusExit, false);
    });
  }
}

bool exitMenu::onTouchDown(const engine::Touch& touch) {
  const ExitPanel::Button button = panel_.buttonAt(touch.location);
  if (button == ExitPanel::Button::No) {
    slide("exitOut", [] {
      settings().setBool(kStatusExit, false);
      settings().setBool(kTouchStateParentScene, false);
    });
  }
  // kStatusExit turns true at the end of the slide in, so a "yes" touched while the panel is still
  // moving does not quit.
  if (button == ExitPanel::Button::Yes && settings().getBool(kStatusExit, false))
    engine::Engine::current().exitProcess(0);
  return false;  // the scene below decides for itself through "touchStateParentScene"
}
