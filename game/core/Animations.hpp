// The scene toolkit every scene stands on: the touch gate, scene changes and the repeating
// motions that draw the player's eye.
#pragma once

#include "core/loadBanner.hpp"
#include "engine/basics/Time.hpp"

class Animations : public loadBanner {
 public:
  // Opens the touch gate, so that every new scene starts responsive.
  Animations();

  // The gate is one switch for the whole process, kept in the settings store.
  void enableSceneTouch();
  void disableSceneTouch();
  bool isSceneTouchEnable() const;

  // Replaces the running scene through the stage's fade.
  void runScene(engine::Ref<engine::Scene> scene);
  // Moves `node` by (dx, dy) in `t` and back in `t`, forever.
  void shakeNode(engine::Node* node, double dx, double dy, engine::Seconds t);
  // As shakeNode, each there-and-back cycle eased exponentially in and out.
  void shakeNodeEase(engine::Node* node, double dx, double dy, engine::Seconds t);
};
