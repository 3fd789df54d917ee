// The soup's set-up.
#include "data/soup/GamePlaySceneSoup.hpp"

namespace {

// Gives the shared dish scene the soup's names, files and numbers through the constructor, and
// sets the first step going once cooking starts.
cooking::DishSetup soupSetup() {
  cooking::DishSetup setup;
  setup.sceneClass = "GamePlaySceneSoup";
  setup.layoutFile = "soup.csb";
  setup.fourthButton = cooking::kRateUsButton;
  setup.popupDishNode = "soup";
  setup.popupStay = 2;
  setup.voice = "sounds/speaking/2.mp3";
  return setup;
}

}  // namespace

engine::Ref<GamePlaySceneSoup> GamePlaySceneSoup::create() {
  return engine::createInitialised<GamePlaySceneSoup>();
}

engine::Ref<engine::Scene> GamePlaySceneSoup::createScene() {
  return engine::Scene::holding(create());
}

GamePlaySceneSoup::GamePlaySceneSoup() : DishScene(soupSetup()) {}

// Enables step 1 alone: the step table enables 2 and 3 in turn.
void GamePlaySceneSoup::startCooking() {
  steps().apply({cooking::enable(1), cooking::mainLoop("potAni")});
}
