// The scene catalogue.
#include "app/SceneCatalog.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

void registerScenes(engine::SceneRegistry& registry) {
  (void)registry;  // each scene class adds its line here as it joins the game
}

engine::Ref<engine::Scene> makeScene(const std::string& className) {
  engine::Engine& engine = engine::Engine::current();
  if (!engine.scenes().has(className)) {
    engine::logText("scene catalogue: no scene class named " + className);
    return nullptr;
  }
  return engine.scenes().make(className);
}
