// The back-key overlay of the dish selection and the dish scenes: slides in an exit
// confirmation whose "yes" quits the game. It never claims a touch; while the confirmation owns
// the screen the scene below reads "touchStateParentScene" and ignores its touches.
#pragma once

#include <functional>

#include "core/loadAd.hpp"
#include "engine/nodes/Input.hpp"
#include "overlays/ExitPanel.hpp"

class exitMenu : public loadAd {
 public:
  static engine::Ref<exitMenu> createExitMenu(engine::Node* menu, engine::Layer* layer);
  static engine::Ref<exitMenu> create(engine::Node* menu, engine::Layer* layer);

  using loadAd::init;
  // The caller's menu and layer are accepted for its convenience; the overlay needs neither.
  bool init(engine::Node* menu, engine::Layer* layer);

 private:
  void onKeyReleased(engine::Key key);
  bool onTouchDown(const engine::Touch& touch);
  // Plays the slide and runs `then` once it has had its time.
  void slide(const char* clip, std::function<void()> then);

  ExitPanel panel_;
};
