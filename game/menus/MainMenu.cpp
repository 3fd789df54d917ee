// The main menu.
#include "menus/MainMenu.hpp"

#include <array>

#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "core/BannerBand.hpp"
#include "core/IdleCycle.hpp"
#include "core/TouchBinding.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/TouchTarget.hpp"
#include "overlays/LayoutChild.hpp"
#include "overlays/ParentalGate.hpp"
#include "overlays/mainAd.hpp"

namespace {

// Runs the main menu, from its entrance animations to the start of the game. init() loads the
// layout and looks up the buttons, onEnterStage() attaches nodes, binds timelines and prepares the
// banner and overlay, and onTransitionFinished() starts the clips. timelines_ maps a node's name
// to its timeline, and playClip() goes through it. Pressing play shuts off input, plays two sounds
// and then replaces the scene; leaving_ keeps offers() empty meanwhile.
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr engine::Vec2 kDesignCentre{480, 320};

// Each runs the timeline file named after it.
constexpr const char* kAnimated[] = {"play", "moreGames", "title", "boy", "girl", "chef"};

// A character's idle cycle: each clip once, then its wait, forever.
struct IdleCycle {
  const char* character;
  IdleWaits waits;
};
constexpr IdleCycle kIdleCycles[] = {
    {"boy", {2.33, 2.5, 2, 2, 2, 2}},
    {"girl", {3.33, 4.33, 2, 2, 2, 2}},
    {"chef", {2.33, 2, 2, 2, 2, 2}},
};

}  // namespace

engine::Ref<MainMenu> MainMenu::create() {
  return engine::createInitialised<MainMenu>();
}

engine::Ref<engine::Scene> MainMenu::createScene() {
  return engine::Scene::holding(create());
}

bool MainMenu::init() {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  engine.textures().purge();

  listenToTouches(*this, &MainMenu::onTouchDown, &MainMenu::onTouchMove, &MainMenu::onTouchUp);

  click_ = engine::Emitter::create("particles/click.plist");
  move_ = engine::Emitter::create("particles/moveParticle.plist");
  move_->setPosition(kDesignCentre);
  addChild(move_, 6);
  move_->stop();

  root_ = engine::Layout::loadNode(kLayoutFile);
  if (!root_) root_ = engine::Node::create();  // a broken layout still gives a usable scene
  play_ = child("play");
  moreGames_ = child("moreGames");
  rateUs_ = child("rateUs");
  // Null when the node is missing or is not an emitter; pressPlay() checks for that.
  playParticle_ = dynamic_cast<engine::Emitter*>(child("playParticle"));
  return true;
}

void MainMenu::onEnterStage() {
  loadAd::onEnterStage();
  playbackGroundMusic("sounds/bg.mp3");
  click_->setPosition(kDesignCentre);
  addChild(click_, 6);
  click_->stop();
  addChild(root_, 0);
  addSoundButton(33, 590, this);
  // A name enters timelines_ only if both its node and its timeline file are found. playClip()
  // ignores absent names, so a missing piece costs only its own animation.
  for (const std::string name : kAnimated) {
    engine::Node* node = child(name);
    engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(name + ".csb");
    if (node == nullptr || !timeline) continue;
    timeline->runOn(*node);
    timelines_[name] = timeline;
  }
  // The title holds its first pose until its clip starts.
  if (const auto title = timelines_.find("title"); title != timelines_.end())
    title->second->pauseAtFrame(0);

  addBannerBand(*this);

  engine::Settings& settings = engine::Engine::current().settings();
  // Set before setSceneScale() below, which requests a banner only if this is true and no banner
  // height has been reported.
  settings.setBool(kBannerAllowed, true);
  engine::Ref<mainAd> overlay = mainAd::createmainAd(nullptr, this);
  // Clears any value left in the store, because onTouchDown() and offers() refuse everything while
  // it is true.
  settings.setBool(kIsAdShowing, false);
  settings.setBool(kIsOnMain, true);
  SendMessageWithParams("hideAd");
  // setSceneScale() changes the scale only once a banner height is known; this reset gives full
  // height otherwise.
  setScaleY(1);
  if (overlay) addChild(overlay, 30);
  setSceneScale(this);
}

void MainMenu::onTransitionFinished() {
  loadAd::onTransitionFinished();
  startIdleCycles();
  playClip("title", "tilteAni1", false);
  playClip("play", "ani1", true);
  playClip("moreGames", "moreGamesAni", true);
  // The first title clip starts at once and the looping one replaces it after 2 + 1.67 = 3.67 s,
  // with the welcome sound at 2 s.
  runAction(engine::sequence({
      engine::wait(2),
      engine::call([this] { playEffect("sounds/welcome.mp3", false); }),
      engine::wait(1.67),
      engine::call([this] { playClip("title", "titleAni2", true); }),
  }));
}

// The cycles differ in length, so the characters drift out of step: the boy's waits add up to
// 12.83 s, the girl's to 15.66 s and the chef's to 12.33 s.
void MainMenu::startIdleCycles() {
  for (const IdleCycle& cycle : kIdleCycles) {
    engine::Node* node = child(cycle.character);
    if (node == nullptr) continue;
    // A copy for the callback, which goes on running long after this loop has ended.
    const std::string character = cycle.character;
    node->runAction(
        idleCycle([this, character](const std::string& clip) { playClip(character, clip, false); },
                  cycle.waits));
  }
}

bool MainMenu::onTouchDown(const engine::Touch& touch) {
  engine::Engine& engine = engine::Engine::current();
  // The privacy panel of the overlay owns the screen while it is open.
  const bool adShowing = engine.settings().getBool(kIsAdShowing, false);
  if (!isSceneTouchEnable() || adShowing) return false;
  // Layer space for the emitters, which are children of this possibly squeezed layer; the hit
  // tests use the touch's own location.
  const engine::Vec2 point = toNodeSpace(touch.location);
  for (const auto& particle : {click_, move_}) {
    particle->restart();
    particle->setPosition(point);
  }
  // Rate us does not end the handling: play touched with it still starts the game.
  if (touches(rateUs_, touch.location)) {
    // Stopping comes first, or it would cut off the selection sound as well.
    stopAllEffect();
    playEffect(kSelectionSound, false);
    ParentalGate::openAddress(*this, store::appDetailsPage());
  }
  if (touches(play_, touch.location)) {
    pressPlay();
  } else if (touches(moreGames_, touch.location)) {
    stopAllEffect();
    playEffect(kSelectionSound, false);
    stopParticles();
    ParentalGate::openAddress(*this, store::kMoreGames);
  }
  // Claiming the touch lets its moves and release arrive, so the trail follows the finger and
  // stops when it lifts.
  return true;
}

void MainMenu::pressPlay() {
  // Needed here because the listeners are removed below, so onTouchUp() will not come to stop the
  // emitters.
  stopParticles();
  if (playParticle_ != nullptr) {
    playParticle_->restart();
    playParticle_->setVisible(true);
  }
  stopAllEffect();
  playEffect("sounds/playBtn.mp3", false);
  leaving_ = true;
  // The selection comes once the button's sequence ends: its pictures are made meanwhile.
  engine::Engine::current().stage().expectLayout(GamePlaySceneSelection::kLayoutFile);
  engine::Engine::current().input().removeAll();
  // The gate is kept in the settings and would outlast this scene; the Animations constructor of
  // the next scene opens it again.
  disableSceneTouch();
  // The second sound comes at 0.75 s and the scene change at 1.5 s.
  play_->runAction(engine::sequence({
      engine::wait(0.75),
      engine::call([this] {
        stopAllEffect();
        playEffect("sounds/letsPlay.mp3", false);
      }),
      engine::wait(0.75),
      engine::call([this] {
        // This also stops the sequence now running on the play button, so the scene change belongs
        // in this same callback; a later step would not be reached.
        stopAllActionsInTree();
        runScene(makeScene("GamePlaySceneSelection"));
      }),
  }));
}

void MainMenu::onTouchMove(const engine::Touch& touch) {
  move_->setPosition(toNodeSpace(touch.location));
}

void MainMenu::onTouchUp(const engine::Touch&) {
  stopParticles();
}

void MainMenu::stopParticles() {
  click_->stop();
  move_->stop();
}

void MainMenu::playClip(const std::string& node, const std::string& clip, bool loop) {
  if (const auto it = timelines_.find(node); it != timelines_.end()) it->second->play(clip, loop);
}

std::vector<Offer> MainMenu::offers() const {
  std::vector<Offer> out;
  const bool adShowing = engine::Engine::current().settings().getBool(kIsAdShowing, false);
  // The same conditions under which onTouchDown() refuses a touch, plus leaving_ for the time
  // after play is pressed.
  if (leaving_ || adShowing || !isSceneTouchEnable()) return out;
  const std::pair<const engine::Node*, const char*> buttons[] = {
      {play_, "play"}, {moreGames_, "moreGames"}, {rateUs_, "rateUs"}};
  // Buttons missing from the layout are left out.
  for (const auto& [node, label] : buttons)
    if (node != nullptr) out.push_back({node->worldBoundingBox().center(), std::nullopt, label});
  return out;
}

engine::Node* MainMenu::child(const std::string& name) const {
  return layoutChild(root_.get(), name, kLayoutFile);
}
