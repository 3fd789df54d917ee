// The spaghetti dish, the last of the chain: water, the pasta machine, the plate, the spoon,
// six ingredients in a row, salt, pepper and ketchup, ending in the game-end popup.
#pragma once

#include "cooking/DishScene.hpp"

class GamePlaySceneSpaghetti : public DishScene {
 public:
  static constexpr const char* kLayoutFile = "spaghetti.csb";

  static engine::Ref<GamePlaySceneSpaghetti> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlaySceneSpaghetti();

 protected:
  cooking::StepTable stepTable() override;
  void setUpDishNodes() override;
  void startBackgroundMotion() override;
  void startCooking() override;
  void startCookingLate() override;

 private:
  void finish();
};
