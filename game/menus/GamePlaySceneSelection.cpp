// The dish selection.
#include "menus/GamePlaySceneSelection.hpp"

#include "app/DishList.hpp"
#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "core/BannerBand.hpp"
#include "core/TouchBinding.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "menus/TouchTarget.hpp"
#include "overlays/LayoutChild.hpp"
#include "overlays/ParentalGate.hpp"
#include "overlays/exitMenu.hpp"

namespace {

// Builds the selection screen and turns a touch into a scene change. init() loads the layout and
// fills areas_, onEnterStage() attaches the nodes, and onTransitionFinished() starts sounds and
// motion. onTouchDown() tries rate us, then home, then the dishes. An index into areas_ is also an
// index into gameDishes().all(), which chooseDish() and offers() rely on. Both ways out call
// leave() first, so no further touch reaches this scene.
constexpr const char* kCloudFile = "cloud.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr engine::Vec2 kDesignCentre{480, 320};

}  // namespace

engine::Ref<GamePlaySceneSelection> GamePlaySceneSelection::create() {
  return engine::createInitialised<GamePlaySceneSelection>();
}

engine::Ref<engine::Scene> GamePlaySceneSelection::createScene() {
  return engine::Scene::holding(create());
}

bool GamePlaySceneSelection::init() {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  // The pictures of the scene that was left go now.
  engine.textures().purge();

  listenToTouches(*this, &GamePlaySceneSelection::onTouchDown, &GamePlaySceneSelection::onTouchMove,
                  &GamePlaySceneSelection::onTouchUp);

  addBannerBand(*this);

  click_ = engine::Emitter::create("particles/click_1.plist");
  move_ = engine::Emitter::create("particles/moveParticle.plist");

  root_ = engine::Layout::loadNode(kLayoutFile);
  if (!root_) root_ = engine::Node::create();  // a broken layout still gives a usable scene
  timeline_ = engine::Layout::loadTimeline(kLayoutFile);
  if (timeline_) timeline_->runOn(*root_);
  cloudTimeline_ = engine::Layout::loadTimeline(kCloudFile);
  if (engine::Node* cloud = child("cloud"); cloud && cloudTimeline_) cloudTimeline_->runOn(*cloud);

  // The dish areas are tested in the order of the chain.
  for (const Dish& dish : gameDishes().all())
    areas_.push_back({child(dish.selectionArea),
                      dish.selectionParticle.empty() ? nullptr : child(dish.selectionParticle)});
  rateUs_ = child("rateUs");
  home_ = engine::Sprite::create("home.png");
  return true;
}

void GamePlaySceneSelection::onEnterStage() {
  loadAd::onEnterStage();
  SendMessageWithParams("callChartBoostInterAd");
  home_->setPosition({928, 586});
  addChild(home_, 1);
  addSoundButton(928, 527, this);
  for (const auto& particle : {click_, move_}) {
    particle->setPosition(kDesignCentre);
    addChild(particle, 6);
    // Stopped at once, so nothing is emitted until onTouchDown() restarts the emitters at the
    // finger.
    particle->stop();
  }
  addChild(root_, 0);
  if (engine::Ref<exitMenu> exit = exitMenu::createExitMenu(nullptr, this)) {
    exit->setGlobalZ(10);
    addChild(exit, 30);
  }
  setSceneScale(this);
}

void GamePlaySceneSelection::onTransitionFinished() {
  loadAd::onTransitionFinished();
  playEffect("sounds/speaking/1.mp3", false);
  // The car sets off 1 s after the transition and then every 16.67 s, the sum of both waits.
  if (engine::Node* car = child("car1"))
    car->runAction(engine::forever(engine::sequence({
        engine::wait(1),
        engine::call([this] {
          playEffect("car.mp3", false);
          if (timeline_) timeline_->play("allAni", false);
        }),
        engine::wait(15.67),
    })));
  // Nine units up and back in half a second; shakeNode() accepts a missing hand.
  shakeNode(child("handP"), 0, 9, 0.25);
  // The clouds start after 5 s. The sequence runs on the layer itself, so leave() cancels it if
  // the player goes sooner.
  runAction(engine::sequence({engine::wait(1), engine::wait(4), engine::call([this] {
                                if (cloudTimeline_) cloudTimeline_->play("cloudAni", true);
                              })}));
}

bool GamePlaySceneSelection::onTouchDown(const engine::Touch& touch) {
  if (!isSceneTouchEnable()) return false;
  // The emitters are children of this layer, which setSceneScale() may have squeezed, so they need
  // the point in layer space. The hit tests below take the unconverted location.
  const engine::Vec2 point = toNodeSpace(touch.location);
  if (engine::Engine::current().settings().getBool(kTouchStateParentScene, false)) return false;
  for (const auto& particle : {click_, move_}) {
    particle->setPosition(point);
    particle->restart();
  }
  // Rate us does not end the handling: a dish touched with it still starts.
  if (touches(rateUs_, touch.location)) {
    playEffect(kSelectionSound, false);
    ParentalGate::openAddress(*this, store::appDetailsPage());
  }
  if (touches(home_.get(), touch.location)) {
    // leave() silences all effects, so it has to come before the selection sound, which it would
    // otherwise cut off.
    leave();
    playEffect(kSelectionSound, false);
    runScene(makeScene("MainMenu"));
    return false;
  }
  // The first area hit wins, so where two overlap the earlier dish in the chain is chosen.
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    if (!touches(areas_[i].area, touch.location)) continue;
    chooseDish(i);
    return false;
  }
  return true;
}

void GamePlaySceneSelection::chooseDish(std::size_t index) {
  const Dish& dish = gameDishes().all()[index];
  engine::logText(dish.selectionLog);
  if (engine::Node* particle = areas_[index].particle) {
    particle->setVisible(true);
    // The layout may hold a node of another type here; it is then only made visible.
    if (auto* emitter = dynamic_cast<engine::Emitter*>(particle)) emitter->restart();
  }
  // Must precede both the sound and the delayed scene change: leave() stops all effects and the
  // layer's own actions, and would cancel the sequence started below.
  leave();
  playEffect(kSelectionSound, false);
  // The wait before the dish starts is quiet: its scene is then built faster.
  if (!dish.layoutFile.empty()) engine::Engine::current().readLayoutAhead(dish.layoutFile);
  // Copied so that the callback, which runs a second later, owns the name it uses.
  const std::string scene = dish.sceneClass;
  runAction(engine::sequence(
      {engine::wait(1), engine::call([this, scene] { runScene(makeScene(scene)); })}));
}

void GamePlaySceneSelection::leave() {
  // Empties offers() during the second in which a chosen dish waits to start.
  leaving_ = true;
  // This clears the engine's whole input, not just this scene's listener.
  engine::Engine::current().input().removeAll();
  stopAllActions();
  stopAllEffect();
}

void GamePlaySceneSelection::onTouchMove(const engine::Touch& touch) {
  move_->setPosition(toNodeSpace(touch.location));
}

void GamePlaySceneSelection::onTouchUp(const engine::Touch&) {
  move_->stop();
}

std::vector<Offer> GamePlaySceneSelection::offers() const {
  std::vector<Offer> out;
  if (leaving_ || !isSceneTouchEnable()) return out;
  // A missing area is skipped without shifting the index, so each label still names the right
  // dish.
  for (std::size_t i = 0; i < areas_.size(); ++i)
    if (areas_[i].area != nullptr)
      out.push_back({areas_[i].area->worldBoundingBox().center(), std::nullopt,
                     gameDishes().all()[i].sceneClass});
  return out;
}

engine::Node* GamePlaySceneSelection::child(const std::string& name) const {
  return layoutChild(root_.get(), name, kLayoutFile);
}
