// The hot-dog scene: its frame values, its nodes, the background motion and the finish.
#include "cooking/hotdog/GamePlaySceneHotDog.hpp"

#include "app/SettingsKeys.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "cooking/StreetTraffic.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Timeline.hpp"

namespace {

// Sets up the hot-dog scene, its street traffic and its rating popup, and handles the start and
// finish of the dish. The popup's node and timeline are fetched during set-up and joined on
// entering the stage, so set-up has to come first. Car and bird loop on their own, apart from the
// step chain.
cooking::DishSetup hotDogSetup() {
  cooking::DishSetup setup;
  setup.layoutFile = GamePlaySceneHotDog::kLayoutFile;
  setup.fourthButton = cooking::kRateUsButton;
  setup.sceneClass = "GamePlaySceneHotDog";
  setup.popupDishNode = "hotDog";
  setup.popupStay = 2.5;
  setup.voice = "sounds/speaking/5.mp3";
  setup.characters = {{"chef", "hotDogChef.csb", {2.33, 2, 2, 2, 2, 2}}};
  return setup;
}

}  // namespace

engine::Ref<GamePlaySceneHotDog> GamePlaySceneHotDog::create() {
  return engine::createInitialised<GamePlaySceneHotDog>();
}

engine::Ref<engine::Scene> GamePlaySceneHotDog::createScene() {
  return engine::Scene::holding(create());
}

GamePlaySceneHotDog::GamePlaySceneHotDog() : DishScene(hotDogSetup()) {}

void GamePlaySceneHotDog::setUpDishNodes() {
  runTimeline(child("car"), "car.csb", "car");
  playClip("car", "ani1", true);
  popup_ = child("rateUs");
  // Only loaded and kept under its name here; enterDishStage runs it on the popup node.
  keepTimeline("rateUs", engine::Layout::loadTimeline("rateUs.csb"));
}

void GamePlaySceneHotDog::enterDishStage() {
  engine::Timeline* popupTimeline = timeline("rateUs");
  if (popup_ != nullptr && popupTimeline != nullptr) popupTimeline->runOn(*popup_);
}

void GamePlaySceneHotDog::requestInterstitial() {
  // An unset key reads as 0 and so takes the message branch; any other value uses the base scene's
  // request.
  if (engine::Engine::current().settings().getInt(kInterstitialCanShow, 0) == 0)
    SendMessageWithParams("callUnityAd10");
  else
    DishScene::requestInterstitial();
}

void GamePlaySceneHotDog::startBackgroundMotion() {
  // The car comes first because a missing bird ends the method early.
  if (engine::Node* car = child("car"))
    car->runAction(cooking::carRound({1080, 406.54}, {-243, 406.54}));
  engine::Node* bird = child("bird");
  if (bird == nullptr) return;
  runTimeline(bird, "bird.csb", "bird");
  // Played once, not looped: the round's callback plays it again every 11 s, when the bird has
  // rested at its stop.
  playClip("bird", "ani1", false);
  bird->runAction(
      cooking::birdRound({621.39, 454.43}, [this] { playClip("bird", "ani1", false); }));
}

void GamePlaySceneHotDog::startCooking() {
  // Uses the same effects as the step table, so the chain's opening goes through the runner like
  // any later step.
  steps().apply({cooking::enable(1), cooking::mainLoop("knife1Ani")});
}

void GamePlaySceneHotDog::finish() {
  SendMessageWithParams("callChartBoostInterAd");
  finishDish();
}
