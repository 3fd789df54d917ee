// The cake's three decoration stages: birthday, Christmas and wedding, one after another.
#include "bridge/SendMessageWithParams.hpp"
#include "cooking/cake/GamePlaySceneCake.hpp"
#include "engine/motion/Actions.hpp"

using cooking::DecorationBoard;
using cooking::DecorationNames;

namespace {

// Runs the cake's decoration as a row of stages, each with its own board and confirm button.
// Touches reach a stage only while it is open: choosing a category sets what the cells mean,
// touching a cell dresses the cake, and confirming closes the stage. The next stage opens after a
// delay, and the last one leads to the celebration and the end of the dish. The chosen category is
// shared by all stages.
constexpr int kCategories = 4;
constexpr int kCells = 6;
constexpr int kBodyCategory = 3;  // the cake itself; the others are layers on it

DecorationNames stageNames(std::string buttons, std::string grid, std::string pictures,
                           std::string cake) {
  return {std::move(buttons),  kCategories,     std::move(grid), kCells,
          std::move(pictures), std::move(cake), kBodyCategory};
}

}  // namespace

void GamePlaySceneCake::addStages() {
  // Boards find nodes by name through this callback, which holds the scene's pointer, so they must
  // not be used after the scene is gone.
  const DecorationBoard::Lookup lookup = [this](const std::string& name) { return child(name); };
  stages_.push_back(
      {DecorationBoard(stageNames("btn", "grid", "cake/0/item", "birthDayCake"), lookup), "tick",
       "birthdayCakeCome", "birthdayCakeBack", true});
  stages_.push_back(
      {DecorationBoard(stageNames("b", "christmasGrid", "cake/1/item", "chrismasCake"), lookup),
       "christmasTick", "charismasCakeCome", "charismasCakeBack", false});
  stages_.push_back(
      {DecorationBoard(stageNames("bw", "weddingGrid", "cake/2/item", "weddingCake"), lookup),
       "weddingTick", "weddingCakeCome", "weddingCakeBack", false});
}

void GamePlaySceneCake::openStage(int stage) {
  // Throws for an index outside the stages added above.
  stages_.at(stage).open = true;
}

void GamePlaySceneCake::touchDish(engine::Vec2 world) {
  DishScene::touchDish(world);
  // Confirming closes a stage at once but opens the next one only a second later, so one touch
  // can't act on two stages.
  for (int stage = 0; stage < static_cast<int>(stages_.size()); ++stage)
    if (stages_[stage].open) touchStage(stage, world);
}

void GamePlaySceneCake::touchStage(int index, engine::Vec2 world) {
  Stage& stage = stages_[index];
  // Categories come before cells, so if a touch hits both, the cell is dressed with the category
  // just chosen.
  for (int c = 0; c < kCategories; ++c)
    if (stage.board.hitsCategory(c, world)) chooseCategory(stage, c);
  for (int j = 0; j < kCells; ++j)
    if (stage.board.hitsCell(j, world)) dressCell(stage, j);
  engine::Node* confirm = child(stage.confirm);
  if (confirm != nullptr && cooking::hitTest(*confirm, world)) confirmStage(index);
}

void GamePlaySceneCake::chooseCategory(Stage& stage, int category) {
  playSound("selection.mp3", false);
  category_ = category;
  stage.board.markOpened(category);
  // tickStarted keeps the shake from being started again by later choices.
  if (stage.board.allOpened() && !stage.tickStarted) {
    stage.tickStarted = true;
    shakeNode(child(stage.confirm), 0, 8, 0.25);
  }
  stage.board.showCategory(category);
}

void GamePlaySceneCake::dressCell(Stage& stage, int cell) {
  // The flag only decides whether the random sounds are started before or after the celebration;
  // both happen either way.
  if (!stage.soundsBeforeCelebrate) celebrateNow();
  for (const std::string& file : DecorationBoard::randomSounds()) playSound(file, false);
  if (stage.soundsBeforeCelebrate) celebrateNow();
  // category_ is not reset between stages: if the last stage ended on category 2, a cell touched
  // first in the new one dresses category 2.
  stage.board.dress(category_, cell);
  stage.dressed = true;
}

void GamePlaySceneCake::confirmStage(int index) {
  Stage& stage = stages_[index];
  playSound("decoration-apply.mp3", false);
  // Closed before the wait, so a second tap on the button does nothing.
  stage.open = false;
  playClip("main", stage.leaveClip, false);
  // With three stages, index 0 opens stage 1 after 1 s. Index 2 fails the test (3 < 3), so the
  // celebration comes after 1 s and the finish after 2 s.
  if (index + 1 < static_cast<int>(stages_.size())) {
    runAction(engine::sequence({engine::wait(1), engine::call([this, index] {
                                  openStage(index + 1);
                                  playClip("main", stages_[index + 1].comeClip, false);
                                })}));
    return;
  }
  runAction(engine::sequence({engine::wait(1), engine::call([this] { celebrateNow(); }),
                              engine::wait(1), engine::call([this] { finish(); })}));
}

void GamePlaySceneCake::finish() {
  SendMessageWithParams("callChartBoostInterAd");
  finishDish();
}

std::vector<DishScene::Offer> GamePlaySceneCake::offers() {
  std::vector<Offer> out = DishScene::offers();
  for (const Stage& stage : stages_) {
    if (!stage.open) continue;
    // Every category first, then one cell, then the confirm button: a full decoration.
    for (int c = 0; c < kCategories; ++c)
      if (engine::Node* button = stage.board.button(c); button && !stage.board.opened(c))
        out.push_back({button->worldBoundingBox().center(), std::nullopt, button->name()});
    // Offered only until a cell has been dressed, so that autoplay moves on to the confirm button.
    if (engine::Node* cell = stage.board.cell(0); cell && !stage.dressed)
      out.push_back({cell->worldBoundingBox().center(), std::nullopt, "cell 0"});
    if (engine::Node* confirm = child(stage.confirm))
      out.push_back({confirm->worldBoundingBox().center(), std::nullopt, stage.confirm});
  }
  return out;
}
