// Frames of a busy scene, and a scene change with its whole fade.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.hpp"
#include "bench/BusyScene.hpp"

namespace {

void BM_FrameOfBusyScene(benchmark::State& state) {
  bench::BenchEngine engine;
  const int nodes = static_cast<int>(state.range(0));
  engine->stage().runFirst(bench::makeBusyScene(nodes));
  for (auto _ : state) engine->stage().advanceFrame();
  state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_FrameOfBusyScene)->Arg(100)->Arg(300)->Arg(1000);

// Building the next scene, handing it to the stage and running the 15 frames of the fade,
// while the outgoing scene keeps moving.
void BM_SceneChangeWithFade(benchmark::State& state) {
  bench::BenchEngine engine;
  const int nodes = static_cast<int>(state.range(0));
  engine->stage().runFirst(bench::makeBusyScene(nodes));
  const auto fadeFrames = static_cast<int>(engine::Stage::kFadeSeconds / engine::kFrameSeconds);
  for (auto _ : state) {
    engine->stage().replace(bench::makeBusyScene(nodes));
    for (int i = 0; i < fadeFrames; ++i) engine->stage().advanceFrame();
  }
  if (engine->stage().inTransition()) state.SkipWithError("the fade outlasted its frames");
}
BENCHMARK(BM_SceneChangeWithFade)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_BuildBusyScene(benchmark::State& state) {
  bench::BenchEngine engine;
  const int nodes = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(bench::makeBusyScene(nodes));
}
BENCHMARK(BM_BuildBusyScene)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
