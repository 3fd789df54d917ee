// A small dish that exists only for the tests: a pot of soup in three taps (the pot onto the
// stove, the carrots in, the spoon to stir), added to the game through the list of dishes alone.
#pragma once

#include "cooking/DishScene.hpp"

class GamePlaySceneSoup : public DishScene {
 public:
  static engine::Ref<GamePlaySceneSoup> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlaySceneSoup();

 protected:
  cooking::StepTable stepTable() override;
  void startCooking() override;
};
