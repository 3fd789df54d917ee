// Launch and the background / foreground calls.
#include "app/PanfableApp.hpp"

#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "bridge/NDKHelper.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "menus/Policy.hpp"

namespace {

// The data files are found in these folders below the assets, searched in this order.
constexpr const char* kSearchFolders[] = {"Armature", "misc", "scenes", "sounds", "adLoading"};

}  // namespace

PanfableApp::PanfableApp(DishList dishes) : dishes_(std::move(dishes)) {
  engine::Engine& engine = engine::Engine::current();
  engine.setApplication(this);
  registerScenes(engine.scenes(), dishes_);
  engine.host().setReceiver(&NDKHelper::ReceiveMessage);
}

PanfableApp::~PanfableApp() {
  if (engine::Engine* engine = engine::Engine::currentOrNull();
      engine && engine->application() == this)
    engine->setApplication(nullptr);
}

// The design space (960 x 640, exact fit) and the frame length (1/30 s) are fixed in the
// engine, and the platform owns its window, so launch starts with the search folders.
bool PanfableApp::launch() {
  engine::Engine& engine = engine::Engine::current();
  for (const char* folder : kSearchFolders) engine.files().addSearchFolder(folder);
  engine::logText("app delegATE");
  // Creating the first scene writes its own launch defaults, before the ones below.
  engine::Ref<engine::Scene> first = Policy::createScene();
  engine::Settings& settings = engine.settings();
  settings.setBool(kIsAdLoaded, false);
  settings.setBool(kStatusExit, false);
  settings.setBool(kTouchStateParentScene, false);
  engine::logText("appl delegate 1");
  settings.setBool(kUnityAdLoaded, false);
  SendMessageWithParams("loadAdMobBanner");
  engine::logText("appl delegate 2");
  engine.stage().runFirst(std::move(first));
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
