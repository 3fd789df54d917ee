// The policy scene.
#include "menus/Policy.hpp"

#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"

// Puts the stored settings back to their start values in init, before the scene is on stage, so
// the scenes that follow read fresh ones. The move to the splash is timed later, from the end of
// the transition.
engine::Ref<Policy> Policy::create() {
  return engine::createInitialised<Policy>();
}

engine::Ref<engine::Scene> Policy::createScene() {
  return engine::Scene::holding(create());
}

bool Policy::init() {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  engine.textures().purge();
  // Every run starts with sound on, no banner height known and banners not yet allowed,
  // whatever the previous run left.
  engine::Settings& settings = engine.settings();
  settings.setBool(kScaleY, false);
  settings.setInt(kAdData, 0);
  settings.setBool(kSoundState, true);
  settings.setBool(kEffectState, true);
  settings.setBool(kFirstStart, true);
  settings.setBool(kTouchState, true);
  settings.setBool(kBannerAllowed, false);
  settings.setInt(kUseCase, 2);
  settings.setInt(kLoad, 5);
  settings.setInt(kShow, 1);
  return true;
}

void Policy::onTransitionFinished() {
  loadAd::onTransitionFinished();
  engine::logText("policy 1");
  // The 0.4-second wait is an action of this node, begun once the transition has finished, so the
  // scene change is not requested while this scene is still coming in.
  runAction(engine::sequence(
      {engine::wait(0.4), engine::call([this] { runScene(makeScene("Splash")); })}));
}
