// A launched game for benchmarks.
#include "bench/LaunchedGame.hpp"

#include "app/SceneCatalog.hpp"
#include "platform/runner/Script.hpp"

namespace bench {

LaunchedGame::LaunchedGame(const std::string& sceneClass) {
  // Set before launch so that it is in place when the first scene is chosen; the name is captured
  // by copy, as the callback is stored.
  stage().setFirstSceneOverride([sceneClass] { return makeScene(sceneClass); });
  app_.launch();
}

void LaunchedGame::runFor(engine::Seconds seconds) {
  for (long i = 0; i < runner::framesForWait(seconds); ++i) stage().advanceFrame();
}

}  // namespace bench
