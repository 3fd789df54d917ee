// The level-end popup.
#include "cooking/LevelUp.hpp"

#include "app/DishList.hpp"
#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "overlays/LayoutChild.hpp"

namespace {

constexpr const char* kFile = "levelUp.csb";
// How long each panel's entrance clip needs before the buttons may act.
constexpr engine::Seconds kLevelEndSettle = 1.67;
constexpr engine::Seconds kGameEndSettle = 1.17;
constexpr engine::Seconds kReadAheadAfter = 0.8;

// Whether `button` contains `point`, given in the space of the button's parent.
bool contains(const engine::Node* button, engine::Vec2 point) {
  return button != nullptr && button->boundingBox().contains(point);
}

engine::Vec2 inside(const engine::Node* container, engine::Vec2 gl) {
  return container ? container->toNodeSpace(gl) : gl;
}

}  // namespace

engine::Ref<LevelUp> LevelUp::createLevelUp(engine::Node* menu, engine::Layer* layer, int dish) {
  return create(menu, layer, dish);
}

engine::Ref<LevelUp> LevelUp::create(engine::Node* menu, engine::Layer* layer, int dish) {
  engine::Ref<LevelUp> popup = engine::makeRef<LevelUp>();
  if (!popup->init(menu, layer, dish)) return nullptr;
  return popup;
}

bool LevelUp::init(engine::Node*, engine::Layer*, int dish) {
  if (!Animations::init()) return false;
  dish_ = dish;
  engine::TouchHandlers touch;
  touch.down = [this](const engine::Touch& t) { return onTouchDown(t); };
  engine::Engine::current().input().addTouchListener(*this, std::move(touch), true);
  ready_ = false;

  engine::Ref<engine::Node> root = engine::Layout::loadNode(kFile);
  if (!root) return true;  // a popup without its panels still lets the dish end quietly
  timeline_ = engine::Layout::loadTimeline(kFile);
  if (timeline_) timeline_->runOn(*root);
  root->setPosition({0, 0});
  addChild(root);
  engine::Node* black = layoutChild(root.get(), "black", kFile);
  levelEnd_ = layoutChild(black, "bg", kFile);
  gameEnd_ = layoutChild(black, "gameDone", kFile);
  done_ = layoutChild(levelEnd_, "done", kFile);
  next_ = layoutChild(levelEnd_, "next", kFile);
  home_ = layoutChild(gameEnd_, "home", kFile);
  refresh_ = layoutChild(gameEnd_, "refresh", kFile);
  return true;
}

void LevelUp::showLevelEnd() {
  shown_ = levelEnd_;
  playEffect("sounds/completion.mp3", false);
  enter("ani1", kLevelEndSettle);
  // The frames of the entrance ask little: the next dish's layout is read ahead from one of
  // them on, apart from the frames of the tap on the next button and of the scene's build.
  runAction(engine::sequence(
      {engine::wait(kReadAheadAfter), engine::call([this] { readNextDishAhead(); })}));
}

void LevelUp::showGameEnd() {
  shown_ = gameEnd_;
  enter("ani2", kGameEndSettle);
}

void LevelUp::enter(const char* clip, engine::Seconds settle) {
  runAction(engine::sequence({engine::call([this, clip] {
                                if (timeline_) timeline_->play(clip, false);
                              }),
                              engine::wait(settle), engine::call([this] { ready_ = true; })}));
}

void LevelUp::readNextDishAhead() {
  const Dish* next = hasNextDish() ? gameDishes().number(dish_ + 1) : nullptr;
  if (next != nullptr && !next->layoutFile.empty())
    engine::Engine::current().readLayoutAhead(next->layoutFile);
}

void LevelUp::runSceneNumber(int dish) {
  if (const Dish* entry = gameDishes().number(dish)) runScene(makeScene(entry->sceneClass));
}

bool LevelUp::hasNextDish() const {
  return gameDishes().number(dish_) != nullptr && gameDishes().number(dish_ + 1) != nullptr;
}

void LevelUp::leave() {
  engine::Engine::current().input().removeAll();
}

bool LevelUp::onTouchDown(const engine::Touch& touch) {
  // While the exit confirmation is open it owns the screen, as it does for the dish below.
  if (!ready_ || engine::Engine::current().settings().getBool(kTouchStateParentScene, false))
    return false;
  const engine::Vec2 levelEnd = inside(levelEnd_, touch.location);
  const engine::Vec2 gameEnd = inside(gameEnd_, touch.location);
  stopAllEffect();
  playEffect("sounds/selection.mp3", false);
  if (contains(done_, levelEnd) || contains(refresh_, gameEnd)) {
    leave();
    runSceneNumber(dish_);
  } else if (contains(home_, gameEnd)) {
    leave();
    runScene(makeScene("GamePlaySceneSelection"));
  } else if (next_ && next_->visible() && hasNextDish() && contains(next_, levelEnd)) {
    leave();
    runSceneNumber(dish_ + 1);
  }
  return false;  // the dish below refuses it through its finished flag
}

std::vector<Offer> LevelUp::offers() const {
  std::vector<Offer> out;
  if (!ready_ || shown_ == nullptr) return out;
  const bool hasNext = next_ && next_->visible() && hasNextDish();
  const std::pair<const engine::Node*, const char*> buttons[] = {
      {shown_ == levelEnd_ && hasNext ? next_ : nullptr, "next"},
      {shown_ == levelEnd_ ? done_ : nullptr, "done"},
      {shown_ == gameEnd_ ? home_ : nullptr, "home"},
      {shown_ == gameEnd_ ? refresh_ : nullptr, "refresh"},
  };
  for (const auto& [button, label] : buttons)
    if (button != nullptr)
      out.push_back({button->worldBoundingBox().center(), std::nullopt, label});
  return out;
}
