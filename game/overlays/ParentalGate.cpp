// The parental gate.
#include "overlays/ParentalGate.hpp"

#include "app/SettingsKeys.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "overlays/LayoutChild.hpp"

namespace {

// Opens an address directly or puts a gate node on the scene that decides whether it opens. A
// touch on the hold button starts the disc's growth, and the end of that action calls pass(), so
// the animation is itself the timer. Success, letting go and cancelling all end in close(), where
// closed_ makes the first outcome final.
constexpr const char* kFile = "parentalGate.csb";
// Above the scene, its button column and the exit confirmation.
constexpr double kAboveEverything = 40;
// Before every other listener, so that nothing below hears a touch or a key.
constexpr int kFirstPriority = -1000;

// Hit in the node's parent space, as every button of the game is.
bool touched(const engine::Node* node, engine::Vec2 gl) {
  return node != nullptr && node->parent() != nullptr &&
         node->boundingBox().contains(node->parent()->toNodeSpace(gl));
}

bool gateShowing(const engine::Node& scene) {
  // Looking at direct children is enough, because openAddress adds the gate straight to the scene.
  for (const auto& child : scene.children())
    if (dynamic_cast<const ParentalGate*>(child.get()) != nullptr) return true;
  return false;
}

}  // namespace

void ParentalGate::openAddress(engine::Node& scene, const std::string& address) {
  engine::Engine& engine = engine::Engine::current();
  if (!engine.settings().getBool(kParentalGate, false)) {
    engine.openUrl(address);
    return;
  }
  if (gateShowing(scene)) return;
  engine::Ref<ParentalGate> gate = engine::makeRef<ParentalGate>();
  if (gate->init(address)) scene.addChild(gate, 0);
}

bool ParentalGate::init(const std::string& address) {
  engine::Ref<engine::Node> root = engine::Layout::loadNode(kFile);
  // Failing before a listener is registered leaves nothing to undo; openAddress then drops the
  // gate and the address stays unopened.
  if (!root) return false;
  address_ = address;
  setGlobalZ(kAboveEverything);
  addChild(root, 0);
  hold_ = layoutChild(root.get(), "gateHold", kFile);
  fill_ = layoutChild(hold_, "gateFill", kFile);
  close_ = layoutChild(root.get(), "gateClose", kFile);
  if (fill_) fill_->setScale(0);

  engine::InputRouter& input = engine::Engine::current().input();
  engine::TouchHandlers touch;
  touch.down = [this](const engine::Touch& t) { return onTouchDown(t); };
  touch.move = [this](const engine::Touch& t) { onTouchMove(t); };
  touch.up = [this](const engine::Touch&) { onTouchUp(); };
  // A touch cancelled by the system counts as letting go, so an interrupted hold cannot run on to
  // its end.
  touch.cancel = [this](const engine::Touch&) { onTouchUp(); };
  touchListener_ = input.addTouchListener(kFirstPriority, std::move(touch), true, this);
  engine::KeyHandlers keys;
  keys.released = [this](engine::Key key) {
    if (key == engine::Key::Back || key == engine::Key::Backspace) close("cancelled");
  };
  keyListener_ = input.addKeyListener(kFirstPriority, std::move(keys), this, true);
  engine::logText("parental gate: shown for " + address_);
  return true;
}

bool ParentalGate::onTouchDown(const engine::Touch& touch) {
  if (closed_) return true;
  if (touched(close_, touch.location)) {
    close("cancelled");
  } else if (!holding_ && touched(hold_, touch.location) && fill_) {
    holding_ = true;
    fill_->setScale(0);
    // The scale grows from 0 to 1 over kHoldSeconds. A finger lifted after 2 of the 3 seconds
    // leads to close(), which stops the action, so pass() is not reached.
    fill_->runAction(
        engine::sequence({engine::scaleTo(kHoldSeconds, 1), engine::call([this] { pass(); })}));
  }
  return true;  // every touch is the gate's while it shows
}

void ParentalGate::onTouchMove(const engine::Touch& touch) {
  if (holding_ && !touched(hold_, touch.location)) close("let go");
}

void ParentalGate::onTouchUp() {
  if (holding_) close("let go");
}

void ParentalGate::pass() {
  if (closed_) return;
  // The address is copied first because close() takes the gate out of the scene and may release
  // it; no member is read after that.
  const std::string address = address_;
  close("passed");
  engine::Engine::current().openUrl(address);
}

void ParentalGate::close(const char* why) {
  if (closed_) return;
  closed_ = true;
  holding_ = false;
  engine::logText(std::string("parental gate: ") + why);
  engine::InputRouter& input = engine::Engine::current().input();
  input.remove(touchListener_);
  input.remove(keyListener_);
  if (fill_) fill_->stopAllActions();
  // The gate may be running one of its own handlers: it goes once they are done.
  engine::Ref<engine::Node> keep(this);
  removeFromParent();
}
