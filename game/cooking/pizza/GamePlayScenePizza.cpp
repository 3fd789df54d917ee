// The pizza scene: its frame values, its hint node, chef and cutting boards.
#include "cooking/pizza/GamePlayScenePizza.hpp"

#include "engine/content/Layout.hpp"

namespace {

// Sets up the pizza scene, its chef, hint and cutting boards, and starts the dish in two parts.
// Set-up loads the timelines; entering the stage then runs the chef's and the hint's on their
// nodes. startCooking only brings in the table, and startCookingLate enables the first step and
// shows the first hint.
cooking::DishSetup pizzaSetup() {
  cooking::DishSetup setup;
  setup.sceneClass = "GamePlayScenePizza";
  setup.layoutFile = GamePlayScenePizza::kLayoutFile;
  setup.fourthButton = cooking::kRateUsButton;
  setup.popupDishNode = "pizza";
  setup.popupStay = 2.5;
  setup.voice = "sounds/speaking/2.mp3";
  setup.characters = {{"girl", "pizzaGirl.csb", {3.33, 4.33, 2, 2, 2, 2}}};
  setup.lateStart = true;
  return setup;
}

// Each name serves as node name, timeline name and, with ".csb" added, file name, so the three
// must stay the same.
constexpr const char* kBoards[] = {"basilCutting", "tomatoCutting", "onionCutting",
                                   "mushroomCutting"};

}  // namespace

engine::Ref<GamePlayScenePizza> GamePlayScenePizza::create() {
  return engine::createInitialised<GamePlayScenePizza>();
}

engine::Ref<engine::Scene> GamePlayScenePizza::createScene() {
  return engine::Scene::holding(create());
}

GamePlayScenePizza::GamePlayScenePizza() : DishScene(pizzaSetup()), grabs_(grabTable()) {}

void GamePlayScenePizza::setUpDishNodes() {
  // The chef and the hint are only loaded here; they start running once on the stage.
  keepTimeline("chef", engine::Layout::loadTimeline("pizzaChef.csb"));
  keepTimeline("indication", engine::Layout::loadTimeline("indication.csb"));
  for (const char* board : kBoards) runTimeline(child(board), std::string(board) + ".csb", board);
}

void GamePlayScenePizza::enterDishStage() {
  // Both node and timeline are needed; if either is missing, the chef is skipped and the hint is
  // still set up.
  if (engine::Node* chef = child("chef"); chef && timeline("chef")) {
    timeline("chef")->runOn(*chef);
    playClip("chef", "breathing", true);
  }
  if (engine::Node* hint = child("indication"); hint && timeline("indication")) {
    timeline("indication")->runOn(*hint);
    // Holds the hint at its first frame until a clip is played on it.
    pauseHint();
    hint->setLocalZ(12);
  }
}

void GamePlayScenePizza::startCooking() {
  playSound("decoration-apply.mp3", false);
  // No step is enabled yet, so taps can't start the chain while the table comes in.
  playClip("main", "tableCome", false);
}

void GamePlayScenePizza::startCookingLate() {
  steps().setEnabled(1, true);
  playClip("indication", "fridgeOpen", true);
}

cooking::Effect GamePlayScenePizza::hint(std::string clip) {
  // Only builds the effect; the clip starts when the effect is applied.
  return cooking::clipLoopOn("indication", std::move(clip));
}

void GamePlayScenePizza::pauseHint() {
  if (engine::Timeline* hint = timeline("indication")) hint->pauseAtFrame(0);
}
