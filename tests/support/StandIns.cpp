// Stand-in scenes.
#include "support/StandIns.hpp"

#include "app/PanfableApp.hpp"
#include "engine/Engine.hpp"

namespace testing_support {

// Registers empty scenes over the game's own under the given names; each one made appends the
// stage time and its name to a shared list.
StandIns::StandIns(std::vector<std::string> names) : names_(std::move(names)) {}

sim::AppFactory StandIns::app() const {
  // Copying the names and sharing the list lets the factory outlive this object.
  return [names = names_, made = made_] {
    std::unique_ptr<engine::Application> app = makePanfableApp();
    engine::Engine& engine = engine::Engine::current();
    for (const std::string& name : names)
      engine.scenes().add(name, [name, made, &engine] {
        made->push_back({engine.stage().now(), name});
        return engine::Scene::holding(engine::Layer::create());
      });
    return app;
  };
}

}  // namespace testing_support
