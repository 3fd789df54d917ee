// The popup a finished dish puts over itself: the level-end panel (replay, next dish) or, after
// the last dish, the game-end panel (home, replay). It acts on touches only once its entrance
// clip has had time to play, and never claims them.
#pragma once

#include <vector>

#include "core/Animations.hpp"
#include "core/Music.hpp"
#include "core/Offer.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Input.hpp"

class LevelUp : public Animations, public Music {
 public:
  static engine::Ref<LevelUp> createLevelUp(engine::Node* menu, engine::Layer* layer, int dish);
  static engine::Ref<LevelUp> create(engine::Node* menu, engine::Layer* layer, int dish);

  using Animations::init;
  // The caller's menu and layer are accepted for its convenience; the popup needs neither.
  bool init(engine::Node* menu, engine::Layer* layer, int dish);

  // Brings in the level-end panel with the completion sound.
  void showLevelEnd();
  // Brings in the game-end panel.
  void showGameEnd();
  // Starts dish `dish` of the chain; any other number does nothing.
  void runSceneNumber(int dish);
  // The shown panel's buttons once they act, the one that leads on first.
  std::vector<Offer> offers() const;

 private:
  void enter(const char* clip, engine::Seconds settle);
  bool onTouchDown(const engine::Touch& touch);
  void leave();
  bool hasNextDish() const;
  void readNextDishAhead();

  int dish_ = 0;
  bool ready_ = false;
  engine::Ref<engine::Timeline> timeline_;
  engine::Node* shown_ = nullptr;     // the panel brought in
  engine::Node* levelEnd_ = nullptr;  // "bg"
  engine::Node* gameEnd_ = nullptr;   // "gameDone"
  engine::Node* done_ = nullptr;
  engine::Node* next_ = nullptr;
  engine::Node* home_ = nullptr;
  engine::Node* refresh_ = nullptr;
};
