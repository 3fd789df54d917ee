// The ice cream's decoration: five categories of pictures for the cone, and the tick that
// appears once every category has been looked at.
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"
#include "engine/motion/Actions.hpp"

using cooking::DecorationBoard;

namespace {

// Handles the decoration of the cone, which takes touches only while decorating_ is set. Choosing
// a category sets what the cells dress, and once all categories have been opened the tick appears.
// Touching the tick ends the decoration and starts the closing sequence.
constexpr int kCategories = 5;
constexpr int kCells = 12;

}  // namespace

cooking::DecorationNames GamePlaySceneIceCream::decorationNames() {
  // Category 2 is the cone's own picture; the others are layers on it.
  return {"btn", kCategories, "grid", kCells, "iceCream/item", "decoCone", 2};
}

void GamePlaySceneIceCream::touchDish(engine::Vec2 world) {
  DishScene::touchDish(world);
  // The base scene gets every touch, decorating or not.
  if (!decorating_) return;
  for (int c = 0; c < kCategories; ++c)
    if (board_.hitsCategory(c, world)) chooseCategory(c);
  for (int j = 0; j < kCells; ++j)
    if (board_.hitsCell(j, world)) dressCell(j);
  engine::Node* tick = child("tick");
  // A hidden tick still has a bounding box, so visibility is checked as well.
  if (tick != nullptr && cooking::hitTest(*tick, world) && tick->visible()) confirm();
}

void GamePlaySceneIceCream::chooseCategory(int category) {
  category_ = category;
  board_.markOpened(category);
  playSound("sounds/selection.mp3", false);
  board_.showCategory(category);
  // The tick is shown and shaken once; later choices stop here.
  if (!board_.allOpened() || tickStarted_) return;
  tickStarted_ = true;
  if (engine::Node* tick = child("tick")) {
    tick->setVisible(true);
    shakeNodeEase(tick, 0, 7, 0.25);
  }
}

void GamePlaySceneIceCream::dressCell(int cell) {
  celebrateNow();
  for (const std::string& file : DecorationBoard::randomSounds()) playSound(file, false);
  board_.dress(category_, cell);
  dressed_ = true;
}

void GamePlaySceneIceCream::confirm() {
  playSound("decoration-apply.mp3", false);
  // Cleared before the closing sequence, so no further touch can dress a cell or confirm again.
  decorating_ = false;
  playClip("main", "coneBackAndComplete", false);
  engine::Node* tick = child("tick");
  // Ends the shake before the tick is shrunk away. Its visible flag stays set, but touches and
  // offers check decorating_ first. The tick can't be null, as touchDish has just found it.
  tick->stopAllActions();
  tick->setScale(0);
  // The celebration comes 1 s after the confirm and the finish 1 s after that.
  runAction(engine::sequence({engine::wait(1), engine::call([this] { celebrateNow(); }),
                              engine::wait(1), engine::call([this] { finishDish(); })}));
}

std::vector<DishScene::Offer> GamePlaySceneIceCream::offers() {
  std::vector<Offer> out = DishScene::offers();
  if (!decorating_) return out;
  // Every category first, then one cell, then the tick: a full decoration.
  for (int c = 0; c < kCategories; ++c)
    if (engine::Node* button = board_.button(c); button && !board_.opened(c))
      out.push_back({button->worldBoundingBox().center(), std::nullopt, button->name()});
  if (engine::Node* cell = board_.cell(0); cell && !dressed_)
    out.push_back({cell->worldBoundingBox().center(), std::nullopt, "cell 0"});
  // Offered only once it is visible, which is when a touch on it counts.
  if (engine::Node* tick = child("tick"); tick && tick->visible())
    out.push_back({tick->worldBoundingBox().center(), std::nullopt, "tick"});
  return out;
}
