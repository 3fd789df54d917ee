// The loading picture shown for three seconds after the policy scene, with the touch gate
// closed; it clears the stored promotion state and hands over to the main menu.
#pragma once

#include "core/loadAd.hpp"
#include "engine/nodes/Sprite.hpp"

class Splash : public loadAd {
 public:
  static engine::Ref<Splash> create();
  static engine::Ref<engine::Scene> createScene();

  bool init() override;
  // Names the main menu's layout to the stage, as the menu comes next.
  void onEnterStage() override;
  // Builds the picture and starts the timer that leaves for the main menu.
  void showLoading();

 private:
  engine::Ref<engine::Sprite> background_, title_, loading_;
};
