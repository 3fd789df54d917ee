// The ice cream's scene: its set-up, its motion and the start of its chain.
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"

#include "engine/motion/Actions.hpp"
#include "engine/nodes/Scene.hpp"

namespace {

// Sets up the ice-cream scene: its set-up record, decoration board, curtain, five cutting boards
// and passing car. Set-up attaches the timelines, and startCooking then enables the first step and
// loops its clip.
constexpr int kBoards = 5;

cooking::DishSetup iceCreamSetup() {
  cooking::DishSetup setup;
  setup.layoutFile = GamePlaySceneIceCream::kLayoutFile;
  setup.fourthButton = cooking::kCaptureButton;
  setup.sceneClass = "GamePlaySceneIceCream";
  setup.popupDishNode = "iceCream";
  setup.popupStay = 3.2;
  setup.voice = "sounds/speaking/4.mp3";
  setup.characters = {{"chef", "iceCreamchef.csb", {2.33, 2, 2, 2, 2, 2}}};
  return setup;
}

}  // namespace

// decorationNames is static, so it can be called while the members are still being built. The
// board keeps a name lookup that goes through this scene.
GamePlaySceneIceCream::GamePlaySceneIceCream()
    : DishScene(iceCreamSetup()),
      board_(decorationNames(), [this](const std::string& name) { return child(name); }) {}

engine::Ref<GamePlaySceneIceCream> GamePlaySceneIceCream::create() {
  return engine::createInitialised<GamePlaySceneIceCream>();
}

engine::Ref<engine::Scene> GamePlaySceneIceCream::createScene() {
  return engine::Scene::holding(create());
}

void GamePlaySceneIceCream::setUpDishNodes() {
  runTimeline(child("curtain"), "iceCreamCurtain.csb", "curtain");
  playClip("curtain", "ani1", true);
  for (int k = 1; k <= kBoards; ++k) {
    // The number links node, file and timeline: k = 3 runs "iceCreamCutting3.csb" on "cutting3".
    // No clip is played yet.
    const std::string board = "cutting" + std::to_string(k);
    runTimeline(child(board), "iceCreamCutting" + std::to_string(k) + ".csb", board);
  }
}

void GamePlaySceneIceCream::startBackgroundMotion() {
  engine::Node* car = child("car");
  if (car == nullptr) return;
  // Each round lasts 14 s, 10 driving and 4 waiting at the restart point.
  car->runAction(engine::forever(engine::sequence(
      {engine::moveTo(10, {780, 366.54}), engine::place({-43, 366.54}), engine::wait(4)})));
}

void GamePlaySceneIceCream::startCooking() {
  steps().setEnabled(1, true);
  playClip("main", "milkAni", true);
}
