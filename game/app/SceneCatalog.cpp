// The scene catalogue.
#include "app/SceneCatalog.hpp"

#include "cooking/cake/GamePlaySceneCake.hpp"
#include "cooking/hotdog/GamePlaySceneHotDog.hpp"
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"
#include "cooking/pizza/GamePlayScenePizza.hpp"
#include "cooking/spaghetti/GamePlaySceneSpaghetti.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/MainMenu.hpp"
#include "menus/Policy.hpp"
#include "menus/Splash.hpp"

void registerScenes(engine::SceneRegistry& registry) {
  registry.add("Policy", &Policy::createScene);
  registry.add("Splash", &Splash::createScene);
  registry.add("MainMenu", &MainMenu::createScene);
  registry.add("GamePlaySceneSelection", &GamePlaySceneSelection::createScene);
  registry.add("GamePlayScenePizza", &GamePlayScenePizza::createScene);
  registry.add("GamePlaySceneCake", &GamePlaySceneCake::createScene);
  registry.add("GamePlaySceneIceCream", &GamePlaySceneIceCream::createScene);
  registry.add("GamePlaySceneHotDog", &GamePlaySceneHotDog::createScene);
  registry.add("GamePlaySceneSpaghetti", &GamePlaySceneSpaghetti::createScene);
}

engine::Ref<engine::Scene> makeScene(const std::string& className) {
  engine::Engine& engine = engine::Engine::current();
  if (!engine.scenes().has(className)) {
    engine::logText("scene catalogue: no scene class named " + className);
    return nullptr;
  }
  return engine.scenes().make(className);
}
