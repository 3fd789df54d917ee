// The cooking-scene frame.
#include "cooking/DishScene.hpp"

#include "app/DishList.hpp"
#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "cooking/LevelUp.hpp"
#include "core/BannerBand.hpp"
#include "core/IdleCycle.hpp"
#include "core/TouchBinding.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Sprite.hpp"
#include "overlays/ParentalGate.hpp"
#include "overlays/exitMenu.hpp"

namespace {

constexpr engine::Vec2 kDesignCentre{480, 320};
// The one x of the button column; onEnterStage varies only the heights.
constexpr double kColumnX = 926.59;
constexpr const char* kPhotoFile = "GalleryImageName.png";
// Both the class name given to makeScene and the value by which leaveFor tells the selection scene
// from a dish.
constexpr const char* kSelection = "GamePlaySceneSelection";
constexpr const char* kPopupOpenSound = "sounds/pop_up_open.mp3";
constexpr const char* kPopupCloseSound = "sounds/pop_up_close.mp3";
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kCompletionSound = "sounds/completion.mp3";
constexpr const char* kCameraSound = "sounds/Camera.mp3";
constexpr const char* kFinishedSound = "sounds/when-finalized.mp3";

}  // namespace

DishScene::DishScene(cooking::DishSetup setup) : setup_(std::move(setup)) {
  // With a class name set, the dish list overwrites any dishNumber and nextScene the dish passed
  // in; without one, the passed values stand.
  if (!setup_.sceneClass.empty()) {
    setup_.dishNumber = gameDishes().numberOf(setup_.sceneClass);
    setup_.nextScene = gameDishes().nextAfter(setup_.sceneClass);
  }
}

// Creates the scene's parts, while onEnterStage places them and adds them as children. The steps
// need runner_, which exists only once this has succeeded.
bool DishScene::init() {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  engine.textures().purge();

  listenToTouches(*this, &DishScene::onTouchDown, &DishScene::onTouchMove, &DishScene::onTouchUp);

  addBannerBand(*this);

  finished_ = false;
  click_ = engine::Emitter::create("particles/click.plist");
  move_ = engine::Emitter::create("particles/moveParticle.plist");
  sparkle_ = engine::Emitter::create("particles/dressSparkleR.plist");
  explosion_ = engine::Emitter::create("misc/particles/explosion__.plist");

  root_ = engine::Layout::loadNode(setup_.layoutFile);
  if (!root_) root_ = engine::Node::create();  // a broken layout still gives a usable scene
  // A timeline that fails to load is not kept, so mainTimeline() then gives null and clips for
  // "main" are ignored.
  keepTimeline("main", engine::Layout::loadTimeline(setup_.layoutFile));

  home_ = engine::Sprite::create("home.png");
  next_ = engine::Sprite::create("next.png");
  fourth_ = engine::Sprite::create(setup_.fourthButton);

  // The node name doubles as the timeline id, which is how startIdleCycles later addresses a
  // character's clips.
  for (const cooking::Character& character : setup_.characters)
    runTimeline(child(character.node), character.timelineFile, character.node);
  setUpDishNodes();
  // Comes after setUpDishNodes so that a dish's stepTable() can use the nodes made there. Both are
  // virtual and the table is pure virtual in this class, so neither call could move to this
  // class's constructor.
  runner_.emplace(stepTable(), *this);
  return true;
}

void DishScene::onEnterStage() {
  loadAd::onEnterStage();
  // An empty nextScene marks the last dish. Then sound and fourth button each move up one place,
  // to 531.36 and 467.27; otherwise they sit at 467.27 and 403.5 below the next button.
  const bool last = setup_.nextScene.empty();
  home_->setPosition({kColumnX, 595.45});
  addChild(home_, 1);
  next_->setPosition({kColumnX, 531.36});
  addChild(next_, 1);
  // Scale is used rather than visibility because onScreenShot2 makes next_ visible again after a
  // photo; a zero scale survives that.
  if (last) next_->setScale(0);  // the column closes up: no next dish
  addSoundButton(engine::Vec2{kColumnX, last ? 531.36 : 467.27}, this);
  fourth_->setPosition({kColumnX, last ? 467.27 : 403.5});
  addChild(fourth_, 1);
  // The emitters wait stopped in the middle, above the layout at 0 and the photo at 5, until a
  // touch or a celebration restarts them.
  for (const auto& particle : {click_, move_, sparkle_, explosion_}) {
    particle->setPosition(kDesignCentre);
    addChild(particle, 6);
    particle->stop();
  }
  addChild(root_, 0);
  if (engine::Timeline* main = mainTimeline()) main->runOn(*root_);
  requestInterstitial();
  engine::Ref<exitMenu> exit = exitMenu::createExitMenu(nullptr, this);
  if (exit) {
    exit->setGlobalZ(10.0);
    // Order 30 keeps the exit menu above the level-end popup, which finishDish adds at 20.
    addChild(exit, 30);
  }
  // takePhoto sets the scale back to 1 for the capture, and onScreenShot2 calls this again
  // afterwards.
  setSceneScale(this);
  enterDishStage();
}

void DishScene::requestInterstitial() {
  loadInterAd(this, nullptr);
}

void DishScene::onTransitionFinished() {
  loadAd::onTransitionFinished();
  decodeSoundsAhead();
  startBackgroundMotion();
  startIdleCycles();
  showStartPopup();
}

void DishScene::decodeSoundsAhead() {
  // Once the fade is over, in the order they may come: the start popup's, the camera's (a photo
  // may be asked for at once), the steps', then the dish's end.
  std::vector<std::string> sounds = {kPopupOpenSound, setup_.voice, kPopupCloseSound};
  if (setup_.fourthButton == cooking::kCaptureButton) sounds.push_back(kCameraSound);
  const std::vector<std::string> steps = runner_->sounds();
  sounds.insert(sounds.end(), steps.begin(), steps.end());
  sounds.insert(sounds.end(), {kCompletionSound, kFinishedSound, kSelectionSound});
  std::erase(sounds, std::string());  // a dish without a voice
  engine::Engine::current().audio().decodeAhead(sounds);
}

void DishScene::startIdleCycles() {
  for (const cooking::Character& character : setup_.characters) {
    engine::Node* node = child(character.node);
    if (node == nullptr) continue;
    // The callback holds its own copy of the name and looks the timeline up at each clip, so a
    // character without a timeline simply plays nothing.
    const std::string id = character.node;
    node->runAction(idleCycle([this, id](const std::string& clip) { playClip(id, clip, false); },
                              character.waits));
  }
}

void DishScene::showStartPopup() {
  engine::Node* popup = child("startPopUp");
  // Each lookup is guarded by the one before, so a layout without the popup, plate or dish only
  // loses that picture; the sequence below still runs and cooking still starts.
  engine::Node* plate = popup ? popup->childByName("plate") : nullptr;
  engine::Node* dish = plate ? plate->childByName(setup_.popupDishNode) : nullptr;
  if (dish != nullptr) dish->setVisible(true);
  playEffect(kPopupOpenSound, false);
  playClip("main", "startPopUpCome", false);
  // The waits add up: with popupStay 3 the voice comes at 0.5 s, the closing at 3.5 s,
  // startCooking at 4 s and, for a late start, startCookingLate at 5 s.
  std::vector<engine::Ref<engine::Action>> steps = {
      engine::wait(0.5),
      engine::call([this] { playEffect(setup_.voice, false); }),
      engine::wait(setup_.popupStay),
      engine::call([this] {
        playEffect(kPopupCloseSound, false);
        playClip("main", "startPopUpBack", false);
      }),
      engine::wait(0.5),
      engine::call([this] { startCooking(); }),
  };
  if (setup_.lateStart) {
    steps.push_back(engine::wait(1));
    steps.push_back(engine::call([this] { startCookingLate(); }));
  }
  runAction(engine::sequence(std::move(steps)));
}

// Refuses the touch while scene touch is disabled, the parent-scene touch flag is set or the dish
// is finished. Then the targets are tried in a fixed order: home, fourth button, the dish's early
// hook, next button, the dish itself.
bool DishScene::onTouchDown(const engine::Touch& touch) {
  if (!isSceneTouchEnable()) return false;
  // The buttons are children of the scene, so they are tested in its space; the dish hooks below
  // receive the untransformed touch.location instead.
  const engine::Vec2 point = toNodeSpace(touch.location);
  engine::Settings& settings = engine::Engine::current().settings();
  if (settings.getBool(kTouchStateParentScene, false)) return false;
  if (finished_) return false;

  click_->setPosition(point);
  click_->restart();
  move_->restart();
  engine::logFormat("touchLoactionX %f \n touchLocationY %f \n", point.x, point.y);

  if (home_->boundingBox().contains(point)) {
    leaveFor(kSelection);
    return true;
  }
  // There is no return here: after a photo or rate-us tap the same touch still goes on to the
  // hooks and the next button.
  if (fourth_->boundingBox().contains(point)) {
    if (setup_.fourthButton == cooking::kCaptureButton)
      takePhoto();
    else
      touchRateUs();
  }
  touchBeforeNext(touch.location);
  // The nextScene test keeps the last dish, whose next button is scaled to nothing, from asking
  // for a scene with an empty name.
  if (!setup_.nextScene.empty() && next_->boundingBox().contains(point)) {
    leaveFor(setup_.nextScene);
    return true;
  }
  touchDish(touch.location);
  return true;
}

void DishScene::leaveFor(const std::string& sceneClass) {
  // Listeners go first so that a second tap cannot start another scene change, and stopping the
  // actions cancels what is left of the start popup's sequence.
  engine::Engine::current().input().removeAll();
  stopAllActions();
  stopAllEffect();
  // Must follow stopAllEffect, which would otherwise cut off the selection sound as well.
  playEffect(kSelectionSound, false);
  // Going on to a dish stores 3 under kCLevel; going to the selection scene leaves the stored
  // value alone.
  if (sceneClass != kSelection) engine::Engine::current().settings().setInt(kCLevel, 3);
  runScene(makeScene(sceneClass));
}

void DishScene::onTouchMove(const engine::Touch& touch) {
  move_->setPosition(toNodeSpace(touch.location));
  moveDish(touch.location);
}

void DishScene::onTouchUp(const engine::Touch&) {
  click_->stop();
  move_->stop();
  releaseDish();
}

void DishScene::touchRateUs() {
  playEffect(kSelectionSound, false);
  openStorePage();
}

void DishScene::touchBeforeNext(engine::Vec2) {}

// The frame passes touches to the step table only through this default, so an override that still
// wants its steps touched must call it or the runner.
void DishScene::touchDish(engine::Vec2 world) {
  runner_->touch(world);
}

void DishScene::moveDish(engine::Vec2) {}

void DishScene::releaseDish() {}

void DishScene::openStorePage() {
  ParentalGate::openAddress(*this, store::appDetailsPage());
}

void DishScene::playSound(const std::string& file, bool loop) {
  playEffect(file, loop);
}

void DishScene::stopEffects() {
  stopAllEffect();
}

void DishScene::celebrateNow() {
  playEffect(kCompletionSound, false);
  explosion_->restart();
}

void DishScene::playClip(const std::string& id, const std::string& clip, bool loop) {
  // An id with no kept timeline is ignored without a log line.
  if (engine::Timeline* t = timeline(id)) t->play(clip, loop);
}

engine::Node* DishScene::child(const std::string& name) {
  engine::Node* node = root_ ? root_->childByName(name) : nullptr;
  if (node == nullptr) engine::logText(setup_.layoutFile + ": no node named " + name);
  return node;
}

// Returns null and keeps nothing when the file does not load or the node is missing, so a result
// of child() can be passed in unchecked. The returned pointer is borrowed from timelines_.
engine::Timeline* DishScene::runTimeline(engine::Node* node, const std::string& file,
                                         const std::string& id) {
  engine::Ref<engine::Timeline> loaded = engine::Layout::loadTimeline(file);
  if (!loaded || node == nullptr) return nullptr;
  loaded->runOn(*node);
  keepTimeline(id, loaded);
  return loaded.get();
}

void DishScene::keepTimeline(const std::string& id, engine::Ref<engine::Timeline> timeline) {
  // A null timeline never replaces a kept one; a valid one takes the place of whatever had the
  // same id.
  if (timeline) timelines_[id] = std::move(timeline);
}

engine::Timeline* DishScene::timeline(const std::string& id) {
  const auto it = timelines_.find(id);
  return it == timelines_.end() ? nullptr : it->second.get();
}

// Clears the screen for the picture: touches off, buttons hidden, scene scale at 1. onScreenShot2
// undoes each of these, so anything further hidden here must be restored there.
void DishScene::takePhoto() {
  disableSceneTouch();
  playEffect(kCameraSound, false);
  home_->setVisible(false);
  fourth_->setVisible(false);
  next_->setVisible(false);
  hideSoundBtn();
  setScaleX(1);
  setScaleY(1);
  engine::Engine& engine = engine::Engine::current();
  engine.textures().purge();
  // The request holds the scene until it completes, a frame later.
  engine::Ref<DishScene> self(this);
  engine.capture().request(kPhotoFile, [self](bool succeeded, const std::string& path) {
    self->onScreenShot2(succeeded, path);
  });
}

void DishScene::onScreenShot2(bool succeeded, const std::string& path) {
  // The restoring runs whether or not the capture succeeded, since otherwise a failed photo would
  // leave the scene without touches and buttons; only the thumbnail depends on success.
  enableSceneTouch();
  home_->setVisible(true);
  next_->setVisible(true);
  fourth_->setVisible(true);
  showSoundBtn();
  setSceneScale(this);
  if (succeeded) showThumbnail(path);
}

void DishScene::showThumbnail(const std::string& photoFile) {
  engine::Engine& engine = engine::Engine::current();
  engine::Ref<engine::Sprite> photo = engine::Sprite::create(photoFile);
  photo->setPosition(kDesignCentre);
  addChild(photo, 5);
  // Half the design area, whatever the screen's pixel size: the picture is as large as the
  // frame in pixels.
  const engine::Rect box = photo->boundingBox();
  const engine::Size design = engine.screen().designSize();
  // For a design width of 960 and a picture 1920 wide this gives 960 / 1920 * 0.5 = 0.25, so the
  // photo is shown 480 wide. Height is worked out separately, which fits the photo to the design's
  // proportions.
  photo->setScaleX(design.width / box.size.width * 0.5);
  photo->setScaleY(design.height / box.size.height * 0.5);
  // The sprite runs the action that holds this callback, so capturing a Ref would make the sprite
  // keep itself alive; the plain pointer avoids that cycle.
  engine::Sprite* raw = photo.get();
  // The photo stands for 2 s, shrinks and slides down for 0.5 s, and after another 0.2 s drops to
  // order 0 and the host is told to save it, about 2.7 s in all.
  photo->runAction(engine::sequence({
      engine::wait(2),
      engine::together({engine::eased(engine::Easing::CubicInOut, engine::moveTo(0.5, {320, -130})),
                        engine::scaleTo(0.5, 0.15 / engine.screen().scaleY())}),
      engine::wait(0.2),
      engine::call([raw] {
        raw->setLocalZ(0);
        SendMessageWithParams("savePhoto");
      }),
  }));
}

void DishScene::finishDish() {
  // After the last dish of the chain the game-end panel offers home and refresh.
  const bool gameEnd = setup_.nextScene.empty();
  playEffect(kFinishedSound, false);
  engine::Ref<LevelUp> popup = LevelUp::createLevelUp(nullptr, this, setup_.dishNumber);
  if (popup) {
    // A plain pointer is enough because the scene holds the popup as its child; offers() reads it
    // later.
    popup_ = popup.get();
    addChild(popup, 20);
    if (gameEnd)
      popup->showGameEnd();
    else
      popup->showLevelEnd();
  }
  // Set even when no popup could be made. From here on onTouchDown refuses everything, the home
  // button included, and the popup handles taps through its own listener.
  finished_ = true;
}

std::vector<DishScene::Offer> DishScene::offers() {
  // A finished dish whose popup was not created offers nothing.
  if (finished_) return popup_ ? popup_->offers() : std::vector<Offer>{};
  std::vector<Offer> out;
  // An enabled step whose target node cannot be found is left out, as there is no place to point
  // to.
  for (int step : runner_->enabledSteps())
    if (engine::Node* node = runner_->targetNode(step))
      out.push_back(
          {node->worldBoundingBox().center(), std::nullopt, "step " + std::to_string(step)});
  // takePhoto hides the fourth button, so the photo is not offered again while a capture is under
  // way.
  if (setup_.fourthButton == cooking::kCaptureButton && fourth_->visible())
    out.push_back({fourth_->worldBoundingBox().center(), std::nullopt, "photo"});
  return out;
}
