// The game's own scenes: building each one, and its frames once it is under way.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PanfableApp.hpp"
#include "app/SceneCatalog.hpp"
#include "bench/BenchEngine.hpp"
#include "engine/SceneRegistry.hpp"

namespace {

// The game launched at the named scene, as the runner's --start does it.
struct LaunchedGame {
  bench::BenchEngine engine;
  PanfableApp app;
  explicit LaunchedGame(const std::string& sceneClass) {
    engine->stage().setFirstSceneOverride([sceneClass] { return makeScene(sceneClass); });
    app.launch();
  }
};

void BM_BuildScene(benchmark::State& state, const std::string& sceneClass) {
  LaunchedGame game(sceneClass);
  for (auto _ : state) {
    engine::Ref<engine::Scene> scene = makeScene(sceneClass);
    if (!scene) {
      state.SkipWithError("no such scene class");
      break;
    }
    benchmark::DoNotOptimize(scene.get());
  }
}

// Frames after the scene's opening (its start popup), with its idle cycles running; a scene
// that moves on by itself is measured in the scene it moved to.
void BM_FrameOfScene(benchmark::State& state, const std::string& sceneClass) {
  LaunchedGame game(sceneClass);
  engine::Stage& stage = game.engine->stage();
  for (int i = 0; i < 10 * engine::kFramesPerSecond; ++i) stage.advanceFrame();
  for (auto _ : state) stage.advanceFrame();
}

// One pair of benchmarks for every scene class the game registers.
bool registerSceneBenchmarks() {
  engine::SceneRegistry registry;
  registerScenes(registry);
  for (const std::string& name : registry.names()) {
    benchmark::RegisterBenchmark(("BM_BuildScene/" + name).c_str(), BM_BuildScene, name)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_FrameOfScene/" + name).c_str(), BM_FrameOfScene, name)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}

const bool kSceneBenchmarksRegistered = registerSceneBenchmarks();

}  // namespace
