// The game's own scenes: building each one, and its frames once it is under way.
#include <benchmark/benchmark.h>

#include <string>

#include "app/PanfableApp.hpp"
#include "app/SceneCatalog.hpp"
#include "bench/BenchEngine.hpp"

namespace {

// The engine with the game launched on it, as the platform leaves it.
struct LaunchedGame {
  bench::BenchEngine engine;
  PanfableApp app;
  LaunchedGame() { app.launch(); }
};

void BM_BuildScene(benchmark::State& state, const std::string& sceneClass) {
  LaunchedGame game;
  for (auto _ : state) {
    engine::Ref<engine::Scene> scene = makeScene(sceneClass);
    if (!scene) {
      state.SkipWithError("no such scene class");
      break;
    }
    benchmark::DoNotOptimize(scene.get());
  }
}

// Frames after the scene's opening (the fade, the start popup), its idle cycles running.
void BM_FrameOfScene(benchmark::State& state, const std::string& sceneClass) {
  LaunchedGame game;
  engine::Stage& stage = game.engine->stage();
  stage.replace(makeScene(sceneClass));
  for (int i = 0; i < 10 * engine::kFramesPerSecond; ++i) stage.advanceFrame();
  for (auto _ : state) stage.advanceFrame();
}

#define PANFABLE_SCENE_BENCHMARKS(name)                                         \
  BENCHMARK_CAPTURE(BM_BuildScene, name, #name)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_FrameOfScene, name, #name)->Unit(benchmark::kMicrosecond)

PANFABLE_SCENE_BENCHMARKS(GamePlaySceneHotDog);
PANFABLE_SCENE_BENCHMARKS(GamePlaySceneSpaghetti);

}  // namespace
