// The splash scene.
#include "menus/Splash.hpp"

#include "app/SceneCatalog.hpp"
#include "app/SettingsKeys.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"
#include "menus/MainMenu.hpp"

namespace {

// "NULL" marks that no promotion content is stored.
constexpr const char* kNoContent = "NULL";

}  // namespace

engine::Ref<Splash> Splash::create() {
  return engine::createInitialised<Splash>();
}

engine::Ref<engine::Scene> Splash::createScene() {
  return engine::Scene::holding(create());
}

bool Splash::init() {
  if (!loadAd::init()) return false;
  engine::Engine& engine = engine::Engine::current();
  engine.textures().purge();
  engine::Settings& settings = engine.settings();
  settings.setString(kRulesMetaResponce, kNoContent);
  settings.setString(kRulesExitMetaResponce, kNoContent);
  settings.setString(kExitImagePath, kNoContent);
  settings.setString(kAdImagePath, kNoContent);
  settings.setString(kNewImagePath, kNoContent);
  settings.setBool(kLaodingImages, true);
  settings.setBool(kDownloadAdImageComplete, false);
  settings.setBool(kDownloadExitImageComplete, false);
  settings.setBool(kDownloadThumbImageComplete, false);
  engine::logText("splash entry here  splash entry here....1");
  showLoading();
  return true;
}

void Splash::onEnterStage() {
  loadAd::onEnterStage();
  // Its pictures are made ready while the splash shows, so that the menu's first frames do not
  // wait for them.
  engine::Engine::current().stage().expectLayout(MainMenu::kLayoutFile);
}

void Splash::showLoading() {
  disableSceneTouch();
  setSceneScale(this);
  engine::logText("splash entry here  splash entry here....2");
  const engine::Size visible = engine::Engine::current().screen().visibleSize();
  const engine::Vec2 loadingAt{visible.width * 0.5, visible.height / 2 - visible.height * 34 / 100};
  const engine::Vec2 titleAt{visible.width * 0.5, visible.height * 0.5};

  background_ = engine::Sprite::create("adLoading/bg.png");
  title_ = engine::Sprite::create("adLoading/title.png");
  loading_ = engine::Sprite::create("adLoading/loading.png");
  background_->setPosition({480, 320});
  title_->setPosition(titleAt);
  loading_->setPosition(loadingAt);
  addChild(background_, 30);
  addChild(title_, 30);
  addChild(loading_, 30);
  // The picture is turned for a portrait visible area; under exact fit the visible area is the
  // landscape design area on every screen, so a portrait phone shows the splash stretched, as
  // it shows every scene.
  if (visible.width < visible.height) background_->setRotation(90);

  runAction(engine::sequence({engine::wait(3), engine::call([this] {
                                engine::logText("Main Call");
                                engine::Engine::current().input().removeAll();
                                runScene(makeScene("MainMenu"));
                              })}));
}
