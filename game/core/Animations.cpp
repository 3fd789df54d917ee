// Scene toolkit.
#include "core/Animations.hpp"

#include "app/SettingsKeys.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"

namespace {

// Builds the shaking motions from a move and its exact opposite, so a cycle ends where it began
// and endless repetition adds no drift. The touch gate lives in the engine's settings, not in the
// object, so scenes share it.
engine::Ref<engine::Action> thereAndBack(double dx, double dy, engine::Seconds t) {
  return engine::sequence({engine::moveBy(t, {dx, dy}), engine::moveBy(t, {-dx, -dy})});
}

}  // namespace

Animations::Animations() {
  enableSceneTouch();
}

void Animations::enableSceneTouch() {
  engine::Engine::current().settings().setBool(kTouchState, true);
}

void Animations::disableSceneTouch() {
  engine::Engine::current().settings().setBool(kTouchState, false);
}

bool Animations::isSceneTouchEnable() const {
  // An unset gate counts as open.
  return engine::Engine::current().settings().getBool(kTouchState, true);
}

void Animations::runScene(engine::Ref<engine::Scene> scene) {
  engine::Engine::current().stage().replace(std::move(scene));
}

void Animations::shakeNode(engine::Node* node, double dx, double dy, engine::Seconds t) {
  if (node != nullptr) node->runAction(engine::forever(thereAndBack(dx, dy, t)));
}

// The easing spans the whole cycle of 2t, not each leg, so the node is slow at both ends and
// fastest around the turn.
void Animations::shakeNodeEase(engine::Node* node, double dx, double dy, engine::Seconds t) {
  if (node != nullptr)
    node->runAction(
        engine::forever(engine::eased(engine::Easing::ExponentialInOut, thereAndBack(dx, dy, t))));
}
