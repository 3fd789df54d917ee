// The spaghetti scene: its frame values, its nodes, the background motion and the finish.
#include "cooking/spaghetti/GamePlaySceneSpaghetti.hpp"

#include "cooking/StreetTraffic.hpp"

namespace {

// Feeds the shared dish scene with this dish's values through the constructor and fills in its
// hooks for nodes, background motion and the start of cooking. The hooks drive the step table by
// applying effects, and finish() requests an interstitial before handing over to finishDish().
cooking::DishSetup spaghettiSetup() {
  cooking::DishSetup setup;
  setup.layoutFile = GamePlaySceneSpaghetti::kLayoutFile;
  setup.fourthButton = cooking::kRateUsButton;
  setup.sceneClass = "GamePlaySceneSpaghetti";
  setup.popupDishNode = "spaghetti";
  setup.popupStay = 2.5;
  setup.voice = "sounds/speaking/6.mp3";
  setup.characters = {
      {"chef", "spaghettiChef.csb", {2.33, 2, 2, 2, 2, 2}},
      {"boy", "spaghettiBoy.csb", {2.33, 2.5, 2, 2, 2, 2}},
      {"girl", "spaghettiGirl.csb", {3.33, 4.33, 2, 2, 2, 2}},
  };
  setup.lateStart = true;
  return setup;
}

}  // namespace

engine::Ref<GamePlaySceneSpaghetti> GamePlaySceneSpaghetti::create() {
  return engine::createInitialised<GamePlaySceneSpaghetti>();
}

engine::Ref<engine::Scene> GamePlaySceneSpaghetti::createScene() {
  return engine::Scene::holding(create());
}

GamePlaySceneSpaghetti::GamePlaySceneSpaghetti() : DishScene(spaghettiSetup()) {}

void GamePlaySceneSpaghetti::setUpDishNodes() {
  runTimeline(child("car"), "car.csb", "car");
  playClip("car", "ani1", true);
}

void GamePlaySceneSpaghetti::startBackgroundMotion() {
  // A missing car skips only its own motion, so the bird is still set going; a missing bird ends
  // the method.
  if (engine::Node* car = child("car"))
    car->runAction(cooking::carRound({1080, 477.99}, {-187.12, 417.99}));
  engine::Node* bird = child("bird");
  if (bird == nullptr) return;
  runTimeline(bird, "bird.csb", "bird");
  playClip("bird", "ani1", false);
  // The bird's clip is played once above and again by each run of this callback, unlike the car's,
  // which loops.
  bird->runAction(
      cooking::birdRound({711.77, 535.91}, [this] { playClip("bird", "ani1", false); }));
}

void GamePlaySceneSpaghetti::startCooking() {
  steps().apply({cooking::popOpen(), cooking::main("waterBottleCome")});
}

// Step 1 is enabled here, not in startCooking(), which applies no enabling effect.
void GamePlaySceneSpaghetti::startCookingLate() {
  steps().apply({cooking::enable(1), cooking::mainLoop("waterBottleAni")});
}

void GamePlaySceneSpaghetti::finish() {
  // loadInterAd() ignores both arguments, so the null menu changes nothing.
  loadInterAd(this, nullptr);
  finishDish();
}
