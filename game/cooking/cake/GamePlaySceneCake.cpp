// The cake's scene: its set-up, its motion and the start of its chain.
#include "cooking/cake/GamePlaySceneCake.hpp"

#include "engine/motion/Actions.hpp"
#include "engine/nodes/Scene.hpp"

namespace {

// Sets up the cake scene and gets it moving. The set-up record goes to the base scene, and the
// constructor then adds the decoration stages. The overrides start the looping curtains and the
// ship's rounds, and open the tap chain at step 1.
cooking::DishSetup cakeSetup() {
  cooking::DishSetup setup;
  setup.layoutFile = GamePlaySceneCake::kLayoutFile;
  setup.fourthButton = cooking::kCaptureButton;
  setup.sceneClass = "GamePlaySceneCake";
  setup.popupDishNode = "cake";
  setup.popupStay = 3;
  setup.voice = "sounds/speaking/3.mp3";
  setup.characters = {{"boy", "cakeBoy.csb", {2.33, 2.5, 2, 2, 2, 2}},
                      {"girl", "cakeGirl.csb", {3.33, 4.33, 2, 2, 2, 2}},
                      {"chef", "cakeChef.csb", {2.33, 2, 2, 2, 2, 2}}};
  return setup;
}

}  // namespace

GamePlaySceneCake::GamePlaySceneCake() : DishScene(cakeSetup()) {
  addStages();
}

engine::Ref<GamePlaySceneCake> GamePlaySceneCake::create() {
  return engine::createInitialised<GamePlaySceneCake>();
}

engine::Ref<engine::Scene> GamePlaySceneCake::createScene() {
  return engine::Scene::holding(create());
}

void GamePlaySceneCake::setUpDishNodes() {
  for (const char* curtain : {"curtan1", "curtan2"}) {
    runTimeline(child(curtain), "curtain.csb", curtain);
    playClip(curtain, "ani1", true);
  }
}

void GamePlaySceneCake::startBackgroundMotion() {
  engine::Node* ship = child("ship");
  if (ship == nullptr) return;
  // A round takes 14 s: 10 s of sailing and 4 s of waiting at the restart point. The first pass
  // starts from wherever the layout puts the ship.
  ship->runAction(engine::forever(engine::sequence(
      {engine::moveTo(10, {235.71, 562.61}), engine::place({721.18, 562.61}), engine::wait(4)})));
}

void GamePlaySceneCake::startCooking() {
  // Steps count as disabled until enabled, so without this no tap would start the chain.
  steps().setEnabled(1, true);
  playClip("main", "chocklateAni", true);
}
