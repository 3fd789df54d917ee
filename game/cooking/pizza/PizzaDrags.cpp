// The five ingredients the player carries out of the fridge: grabbed on touch down, dropped
// as soon as the carried item touches its place on the table, sent home when let go short.
#include "cooking/pizza/GamePlayScenePizza.hpp"

#include "engine/motion/Actions.hpp"

using namespace cooking;

namespace {

// Carries ingredients by table rows held in grabs_, whose dragging flags link one touch call to
// the next. touchDish marks a row when its step is enabled and its item is hit, moveDish carries
// marked items and drops one on contact with its target, and releaseDish sends home what is still
// marked. A drop disables its own step and schedules the effects that enable the next, so the rows
// unlock one after another from step 2 to step 6, which finally enables step 7.
constexpr engine::Seconds kHomeTrip = 0.5;
constexpr engine::Seconds kBounce = 0.25;
constexpr double kBounceHeight = 15;
constexpr int kCarriedZ = 11;

}  // namespace

std::vector<GamePlayScenePizza::Grab> GamePlayScenePizza::grabTable() {
  return {
      {2,
       "jug",
       "jugW",
       {"jugW"},
       {223.25, 492.11},
       "jugOnTable",
       {after(0.5, {enable(3), hint("haldiOnTable")})}},
      {3,
       "haldi",
       "haldiW",
       {"haldiW", "spoon"},
       {226.31, 413.13},
       "haldiOnTable",
       {after(0.5, {enable(4), hint("flourOnTable")})}},
      {4,
       "flour",
       "flourW",
       {"flourW"},
       {231.96, 303.69},
       "flourOnTable",
       {after(0.5, {enable(5), hint("bowlOnTable")})}},
      {5,
       "bowl",
       "bowlBack",
       {"bowlBack", "bowlFront"},
       {138.66, 311.89},
       "bowlOnTable",
       {after(0.5, {enable(6), hint("oilOnTable")})}},
      {6,
       "oilBottle",
       "oilW",
       {"oilW"},
       {64.13, 321.42},
       "oilOnTable",
       {after(0.5, {main("fridgeClose")}), after(1, {enable(7), mainLoop("flourAni")})}},
  };
}

// There is no early exit: every enabled row whose item lies under the finger is grabbed.
void GamePlayScenePizza::touchDish(engine::Vec2 world) {
  DishScene::touchDish(world);
  for (Grab& g : grabs_) {
    engine::Node* item = steps().isEnabled(g.step) ? child(g.item) : nullptr;
    if (item != nullptr && hitTest(*item, world)) grab(g);
  }
}

void GamePlayScenePizza::grab(Grab& g) {
  playSound("selection.mp3", false);
  g.dragging = true;
  pauseHint();
  // Caught again on its way home: the finger has it now, and the hint stays paused.
  if (engine::Node* item = child(g.item)) item->stopAllActions();
}

void GamePlayScenePizza::moveDish(engine::Vec2 world) {
  for (Grab& g : grabs_) {
    if (!g.dragging) continue;
    engine::Node* item = child(g.item);
    engine::Node* target = child(g.dropTarget);
    if (item == nullptr || target == nullptr) continue;
    // The touch is in world coordinates while a node's position is relative to its parent, hence
    // the conversion.
    item->setPosition(item->parent()->toNodeSpace(world));
    item->setLocalZ(kCarriedZ);
    // Overlapping boxes are enough, so the drop comes in mid-drag without waiting for the release.
    // drop() clears the flag, and later moves then pass this row by.
    if (item->worldBoundingBox().intersects(target->worldBoundingBox())) drop(g);
  }
}

void GamePlayScenePizza::drop(Grab& g) {
  hide(g.item);
  for (const std::string& name : g.shownOnDrop) {
    engine::Node* shown = child(name);
    if (shown == nullptr) continue;
    shown->setVisible(true);
    // Up 15 and down 15 in 0.25 s each: the offsets cancel, leaving the node where the layout put
    // it.
    shown->runAction(engine::sequence({engine::moveBy(kBounce, {0, kBounceHeight}),
                                       engine::moveBy(kBounce, {0, -kBounceHeight})}));
  }
  // Disabled before the beats start, so the row can be neither grabbed nor offered again during
  // their opening wait.
  steps().setEnabled(g.step, false);
  g.dragging = false;
  runBeats(g.afterDrop);
}

void GamePlayScenePizza::releaseDish() {
  for (Grab& g : grabs_)
    if (g.dragging) sendHome(g);
}

void GamePlayScenePizza::sendHome(Grab& g) {
  stopEffects();
  // Cleared before the node lookup, so a missing item cannot leave the row marked as dragged. The
  // step stays enabled, and the item can be caught again on its way.
  g.dragging = false;
  engine::Node* item = child(g.item);
  if (item == nullptr) return;
  const std::string clip = g.hint;
  item->runAction(engine::sequence({engine::moveTo(kHomeTrip, g.home), engine::call([this, clip] {
                                      playClip("indication", clip, true);
                                    })}));
}

void GamePlayScenePizza::runBeats(const std::vector<Beat>& beats) {
  std::vector<engine::Ref<engine::Action>> sequence;
  for (const Beat& beat : beats) {
    sequence.push_back(engine::wait(beat.wait));
    // The grab table lives as long as the scene that runs the sequence.
    const std::vector<Effect>* effects = &beat.effects;
    sequence.push_back(engine::call([this, effects] { steps().apply(*effects); }));
  }
  runAction(engine::sequence(std::move(sequence)));
}

std::vector<DishScene::Offer> GamePlayScenePizza::offers() {
  std::vector<Offer> out = DishScene::offers();
  for (const Grab& g : grabs_) {
    if (!steps().isEnabled(g.step)) continue;
    engine::Node* item = child(g.item);
    engine::Node* target = child(g.dropTarget);
    if (item == nullptr || target == nullptr) continue;
    // Centre to centre is more than a drop needs, since the boxes touch before the centres meet.
    out.push_back({item->worldBoundingBox().center(), target->worldBoundingBox().center(),
                   "step " + std::to_string(g.step) + " (" + g.item + ")"});
  }
  return out;
}
