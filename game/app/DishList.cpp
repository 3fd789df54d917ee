// The list of dishes.
#include "app/DishList.hpp"

#include "app/PanfableApp.hpp"
#include "cooking/cake/GamePlaySceneCake.hpp"
#include "cooking/hotdog/GamePlaySceneHotDog.hpp"
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"
#include "cooking/pizza/GamePlayScenePizza.hpp"
#include "cooking/spaghetti/GamePlaySceneSpaghetti.hpp"
#include "engine/context/Engine.hpp"

// Builds the standard list and answers questions about a dish's place, which is its position in
// the vector plus one. The order of the entries is therefore the order of play, and moving one
// renumbers the dishes. A scene class is turned into a number, and the number after it into the
// next dish.
DishList DishList::standard() {
  return DishList({
      {"GamePlayScenePizza", &GamePlayScenePizza::createScene, "rect1", "sParticle1", "scene1",
       GamePlayScenePizza::kLayoutFile},
      {"GamePlaySceneCake", &GamePlaySceneCake::createScene, "rect2", "sParticle2", "scene2",
       GamePlaySceneCake::kLayoutFile},
      {"GamePlaySceneIceCream", &GamePlaySceneIceCream::createScene, "rect3", "sParticle3",
       "scene3", GamePlaySceneIceCream::kLayoutFile},
      {"GamePlaySceneHotDog", &GamePlaySceneHotDog::createScene, "rect4", "sParticle4", "scene4",
       GamePlaySceneHotDog::kLayoutFile},
      {"GamePlaySceneSpaghetti", &GamePlaySceneSpaghetti::createScene, "rect5", "sParticle5",
       "scene5", GamePlaySceneSpaghetti::kLayoutFile},
  });
}

const Dish* DishList::number(int n) const {
  // The range is checked before the cast, so 0 or a negative number never becomes a huge index.
  // The pointer is into this list's own vector and must not outlive it.
  return n >= 1 && n <= count() ? &dishes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

int DishList::numberOf(const std::string& sceneClass) const {
  for (std::size_t i = 0; i < dishes_.size(); ++i)
    if (dishes_[i].sceneClass == sceneClass) return static_cast<int>(i) + 1;
  return 0;
}

std::string DishList::nextAfter(const std::string& sceneClass) const {
  const int n = numberOf(sceneClass);
  // An unknown class has number 0 and must stop here, or it would lead to dish 1. After the last
  // of five, number(6) is null and the name is empty.
  const Dish* next = n == 0 ? nullptr : number(n + 1);
  return next ? next->sceneClass : std::string();
}

const DishList& gameDishes() {
  static const DishList standard = DishList::standard();
  engine::Engine* engine = engine::Engine::currentOrNull();
  const auto* app = engine ? dynamic_cast<const PanfableApp*>(engine->application()) : nullptr;
  return app ? app->dishes() : standard;
}
