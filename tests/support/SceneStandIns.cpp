// Stand-in scenes.
#include "support/SceneStandIns.hpp"

#include "app/PanfableApp.hpp"
#include "engine/context/Engine.hpp"

namespace testing_support {

engine::Ref<CountingLayer> CountingLayer::create() {
  return engine::createInitialised<CountingLayer>();
}

bool CountingLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::TouchHandlers handlers;
  handlers.down = [this](const engine::Touch&) {
    ++heard_;
    return false;
  };
  engine::Engine::current().input().addTouchListener(*this, std::move(handlers), true);
  return true;
}

runner::AppFactory gameWith(std::vector<StandIn> scenes) {
  return [scenes] {
    std::unique_ptr<engine::Application> app = makePanfableApp();
    for (const StandIn& scene : scenes)
      engine::Engine::current().scenes().add(scene.name, scene.make);
    return app;
  };
}

StandIn recordingStandIn(const std::string& name, std::vector<std::string>& made) {
  // The name is copied because the factory runs after this call returns; `made` stays a reference
  // so the caller sees the additions.
  return {name, [name, &made] {
            made.push_back(name);
            return engine::Scene::holding(engine::Layer::create());
          }};
}

}  // namespace testing_support
