// The game's own scenes: building each one, its frames once every loop runs, and the change
// into it with its fade.
#include <benchmark/benchmark.h>

#include <string>

#include "app/SceneCatalog.hpp"
#include "bench/LaunchedGame.hpp"
#include "engine/nodes/SceneRegistry.hpp"
#include "platform/runner/Script.hpp"

namespace {

// Every scene has started all its loops (idle cycles, car, bird, clouds, the first step's
// hint) by 5 s after it is ready.
constexpr engine::Seconds kAllLoopsRunning = 10;
constexpr const char* kHub = "GamePlaySceneSelection";

int movingNodes(const engine::Node& node) {
  int moving = node.actionCount() > 0 ? 1 : 0;
  for (const engine::Ref<engine::Node>& child : node.children()) moving += movingNodes(*child);
  return moving;
}

// Layouts loaded, the scene initialised, then run on the stage: it enters and is ready. The
// scene before it is taken down outside the timing.
void BM_BuildScene(benchmark::State& state, const std::string& sceneClass) {
  bench::LaunchedGame game(sceneClass);
  for (auto _ : state) {
    state.PauseTiming();
    game.stage().shutDown();
    state.ResumeTiming();
    game.stage().runFirst(makeScene(sceneClass));
  }
  if (game.stage().runningScene() == nullptr) state.SkipWithError("no such scene class");
}

// Frames with every loop of the scene running; `moving` counts the nodes that run actions or
// timelines. A scene that moves on by itself is measured in the scene it moved to.
void BM_FrameOfScene(benchmark::State& state, const std::string& sceneClass) {
  bench::LaunchedGame game(sceneClass);
  game.runFor(kAllLoopsRunning);
  const engine::Scene* scene = game.stage().runningScene();
  if (scene == nullptr) {
    state.SkipWithError("no scene runs");
    return;
  }
  if (const std::string shown = engine::sceneName(*scene); shown != sceneClass)
    state.SetLabel("moved on to " + shown);
  state.counters["moving"] = movingNodes(*scene);
  for (auto _ : state) game.stage().advanceFrame();
}

// The change from the dish selection, its loops running, into the scene: building it, handing
// it to the stage and the fade's frames, both scenes moving, until the new one is ready.
void BM_SceneChange(benchmark::State& state, const std::string& sceneClass) {
  bench::LaunchedGame game(kHub);
  const long fadeFrames = runner::framesForWait(engine::Stage::kFadeSeconds);
  for (auto _ : state) {
    state.PauseTiming();
    game.stage().shutDown();
    game.stage().runFirst(makeScene(kHub));
    game.runFor(kAllLoopsRunning);
    state.ResumeTiming();
    game.stage().replace(makeScene(sceneClass));
    for (long i = 0; i < fadeFrames; ++i) game.stage().advanceFrame();
  }
  if (game.stage().inTransition()) state.SkipWithError("the fade outlasted its frames");
}

// One row of each for every scene class the game registers.
bool registerSceneBenchmarks() {
  using SceneBenchmark = void (*)(benchmark::State&, const std::string&);
  const std::pair<const char*, SceneBenchmark> kinds[] = {{"BM_BuildScene/", BM_BuildScene},
                                                          {"BM_FrameOfScene/", BM_FrameOfScene},
                                                          {"BM_SceneChange/", BM_SceneChange}};
  engine::SceneRegistry registry;
  registerScenes(registry, DishList::standard());
  for (const auto& [prefix, run] : kinds)
    for (const std::string& name : registry.names())
      benchmark::RegisterBenchmark((prefix + name).c_str(), run, name)
          ->Unit(benchmark::kMicrosecond);
  return true;
}

const bool kSceneBenchmarksRegistered = registerSceneBenchmarks();

}  // namespace
