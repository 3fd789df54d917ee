// The main-menu overlay.
#include "overlays/mainAd.hpp"

#include "app/SettingsKeys.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "overlays/LayoutChild.hpp"

namespace {

// Runs two panels over the main menu, privacy and exit confirmation, from one touch handler and
// one key handler. The scene touch gate is closed as a slide starts and reopened by a delayed
// call, while kIsAdShowing covers the time the privacy panel stands open. exitShown_ and
// panelOpen_ record which panel is out, and the back key picks its action from them, from
// firstBack_ and from whether the privacy button is visible.
constexpr const char* kFile = "mainAd.csb";
constexpr engine::Seconds kSlideSeconds = 0.5;
// Touches wait this long after creation (but the exit part's set-up opens them at once).
constexpr engine::Seconds kSettleSeconds = 4;
constexpr int kKeyPriority = 3;
constexpr double kAboveEverything = 20;
constexpr double kLinkNudge = 6;

engine::Settings& settings() {
  return engine::Engine::current().settings();
}

// A download that has not completed leaves its element hidden and fully transparent.
void hideUnlessDownloaded(engine::Node* element, bool downloaded) {
  if (element == nullptr || downloaded) return;
  element->setVisible(false);
  element->setOpacity(0);
}

}  // namespace

engine::Ref<mainAd> mainAd::createmainAd(engine::Node* menu, engine::Layer* layer) {
  return create(menu, layer);
}

engine::Ref<mainAd> mainAd::create(engine::Node* menu, engine::Layer* layer) {
  engine::Ref<mainAd> overlay = engine::makeRef<mainAd>();
  if (!overlay->init(menu, layer)) return nullptr;
  return overlay;
}

bool mainAd::init(engine::Node*, engine::Layer*) {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  onMain_ = settings().getBool(kIsOnMain, false);
  engine::TouchHandlers touch;
  touch.down = [this](const engine::Touch& t) { return onTouchDown(t); };
  engine.input().addTouchListener(*this, std::move(touch), true);
  // Settings outlive the overlay, so a true left from an earlier one would keep the menu below
  // ignoring touches.
  settings().setBool(kIsAdShowing, false);
  loadPanel();

  busy_ = true;
  disableSceneTouch();
  runAction(engine::sequence({engine::wait(kSettleSeconds), engine::call([this] {
                                busy_ = false;
                                enableSceneTouch();
                              })}));

  enableSceneTouch();
  busy_ = false;
  engine::KeyHandlers keys;
  keys.released = [this](engine::Key key) { onKeyReleased(key); };
  engine.input().addKeyListener(kKeyPriority, std::move(keys), this);
  // Independent of loadPanel: the confirmation is still set up when the privacy layout could not
  // be loaded.
  exit_.load(*this);
  return true;
}

void mainAd::loadPanel() {
  const bool adDownloaded = settings().getBool(kDownloadAdImageComplete, false);
  const bool thumbDownloaded = settings().getBool(kDownloadThumbImageComplete, false);
  engine::Ref<engine::Node> root = engine::Layout::loadNode(kFile);
  // Without the layout the node pointers and the timeline stay null, and the helpers below check
  // for that before using them.
  if (!root) return;
  root->setPosition({480, 320});
  root->setAnchor({0.5, 0.5});
  root->setGlobalZ(kAboveEverything);
  addChild(root, 0);
  timeline_ = engine::Layout::loadTimeline(kFile);
  if (timeline_) {
    timeline_->runOn(*root);
    timeline_->pauseAtFrame(0);
  }
  privacyBtn_ = layoutChild(root.get(), "privacyBtn", kFile);
  engine::Node* modal = layoutChild(root.get(), "modal", kFile);
  // These three sit below "modal", so without it they are all null and one log line is written.
  cross_ = layoutChild(modal, "cross", kFile);
  link_ = layoutChild(modal, "link", kFile);
  btnOk_ = layoutChild(modal, "btnOk", kFile);
  // Added to the layout's own position, so moving the link in the layout moves it here as well, 6
  // units further right.
  if (link_) link_->setPosition(link_->position() + engine::Vec2{kLinkNudge, 0});
  hideUnlessDownloaded(layoutChild(root.get(), "ad", kFile), adDownloaded);
  hideUnlessDownloaded(layoutChild(root.get(), "newImg", kFile), thumbDownloaded);
}

bool mainAd::hits(const engine::Node* button, engine::Vec2 gl) {
  return button != nullptr && button->parent() != nullptr &&
         button->boundingBox().contains(button->parent()->toNodeSpace(gl));
}

bool mainAd::privacyButtonVisible() const {
  // A missing button counts as hidden, which lets the cross and OK be hit and makes the first back
  // press take the branch that slides the panel out.
  return privacyBtn_ != nullptr && privacyBtn_->visible();
}

void mainAd::setPrivacyButtonVisible(bool visible) {
  if (privacyBtn_) privacyBtn_->setVisible(visible);
}

void mainAd::setLinkVisible(bool visible) {
  if (link_) link_->setVisible(visible);
}

void mainAd::playPanelClip(const char* clip) {
  if (timeline_) timeline_->play(clip, false);
}

void mainAd::afterSlide(std::function<void()> then) {
  runAction(engine::sequence({engine::wait(kSlideSeconds), engine::call(std::move(then))}));
}

bool mainAd::onTouchDown(const engine::Touch& touch) {
  if (busy_) return false;
  engine::logText("inside promotion classs touch");
  const engine::Vec2 gl = touch.location;
  // With the gate closed or the confirmation out, the privacy controls are passed over and the
  // touch goes on to exitTest, which does not ask the gate.
  if (isSceneTouchEnable() && !exitShown_) {
    if (privacyButtonVisible() && hits(privacyBtn_, gl)) {
      openPanel();
      return false;
    }
    // A hidden privacy button stands for a panel that has been opened, so the same touch cannot
    // both open and close it.
    if ((hits(cross_, gl) || hits(btnOk_, gl)) && !privacyButtonVisible()) {
      closePanel();
      return false;
    }
  }
  exitTest(gl);
  return false;  // the main menu decides for itself through "isAdShowing" and the gate
}

void mainAd::openPanel() {
  disableSceneTouch();
  setPrivacyButtonVisible(false);
  setLinkVisible(true);
  playPanelClip("policyInComing");
  // Set before the gate reopens half a second later, so the menu below is held back without a gap,
  // first by the gate and then by this flag.
  settings().setBool(kIsAdShowing, true);
  panelOpen_ = true;
  afterSlide([this] { enableSceneTouch(); });
}

void mainAd::closePanel() {
  disableSceneTouch();
  setPrivacyButtonVisible(false);
  setLinkVisible(false);
  panelOpen_ = false;
  playPanelClip("policyOutGoing");
  // The flag stays true through the slide out and falls together with the gate's reopening, so the
  // menu does not react under a panel that is still moving.
  afterSlide([this] {
    enableSceneTouch();
    settings().setBool(kIsAdShowing, false);
  });
}

void mainAd::exitTest(engine::Vec2 gl) {
  const ExitPanel::Button button = exit_.buttonAt(gl);
  if (button == ExitPanel::Button::No) {
    exitShown_ = false;
    SendMessageWithParams("hideAd");
    exit_.play("exitOut");
    // The gate opens after the slide, although exitShown_ is already false, so the touch that
    // answers "no" does not also press something in the menu.
    afterSlide([this] { enableSceneTouch(); });
  }
  if (button == ExitPanel::Button::Yes) engine::Engine::current().exitProcess(0);
}

void mainAd::onKeyReleased(engine::Key key) {
  if (key != engine::Key::Back && key != engine::Key::Backspace) return;
  // firstBack_ is never reset, so this branch runs at most once per overlay. With the privacy
  // panel open, the first press slides it out, the second brings in the confirmation, the third
  // sends that away and the fourth brings it in again.
  if (!privacyButtonVisible() && !firstBack_) {
    // The first back press after the panel has gone only makes sure the panel is out.
    firstBack_ = true;
    disableSceneTouch();
    setPrivacyButtonVisible(false);
    panelOpen_ = false;
    setLinkVisible(false);
    playPanelClip("policyOutGoing");
    afterSlide([this] {
      enableSceneTouch();
      settings().setBool(kIsAdShowing, false);
    });
  } else if (!exitShown_) {
    // The confirmation comes in just when the privacy panel is not recorded as open, so the two
    // are not slid in over each other.
    if (!panelOpen_) {
      exit_.play("exitIn");
      exitShown_ = true;
      SendMessageWithParams("hideAd");
    }
    setPrivacyButtonVisible(false);
    panelOpen_ = false;
    playPanelClip("policyOutGoing");
    // The gate stays closed while the confirmation is shown, so touches reach only its buttons.
    disableSceneTouch();
  } else {
    exitShown_ = false;
    // onMain_ was read at creation while kIsOnLoading is read at each press; the "no" button sends
    // this message without either condition.
    if (onMain_ || settings().getBool(kIsOnLoading, false)) SendMessageWithParams("hideAd");
    exit_.play("exitOut");
    afterSlide([this] { enableSceneTouch(); });
  }
}
