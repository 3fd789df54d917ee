// Launch and the background / foreground calls.
#include "app/PanfableApp.hpp"

#include "app/SceneCatalog.hpp"
#include "engine/Engine.hpp"

PanfableApp::PanfableApp() {
  registerScenes(engine::Engine::current().scenes());
}

bool PanfableApp::launch() {
  engine::Engine& engine = engine::Engine::current();
  engine.stage().runFirst(engine::Scene::holding(engine::Layer::create()));
  return true;
}

void PanfableApp::enterBackground() {
  engine::Engine& engine = engine::Engine::current();
  engine.stage().pause();
  engine.settings().flush();
}

void PanfableApp::enterForeground() {
  engine::Engine::current().stage().resume();
}

std::unique_ptr<engine::Application> makePanfableApp() {
  return std::make_unique<PanfableApp>();
}
