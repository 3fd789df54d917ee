// The scene catalogue.
#include "app/SceneCatalog.hpp"

#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/MainMenu.hpp"
#include "menus/Policy.hpp"
#include "menus/Splash.hpp"

// Fills a registry with the menu scenes and one entry for each dish, and makes scenes by name from
// the registry of the current engine. Registration must come first, since a name is looked up at
// the moment a scene is asked for.
void registerScenes(engine::SceneRegistry& registry, const DishList& dishes) {
  registry.add("Policy", &Policy::createScene);
  registry.add("Splash", &Splash::createScene);
  registry.add("MainMenu", &MainMenu::createScene);
  registry.add("GamePlaySceneSelection", &GamePlaySceneSelection::createScene);
  for (const Dish& dish : dishes.all()) registry.add(dish.sceneClass, dish.createScene);
}

engine::Ref<engine::Scene> makeScene(const std::string& className) {
  engine::Engine& engine = engine::Engine::current();
  // An unknown name gives null, so callers must be ready for it.
  if (!engine.scenes().has(className)) {
    engine::logText("scene catalogue: no scene class named " + className);
    return nullptr;
  }
  return engine.scenes().make(className);
}
