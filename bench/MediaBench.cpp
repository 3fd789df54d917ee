// Loading a layout with its timeline, drawing a scene of placeholders off-screen, and a photo.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.hpp"
#include "bench/LaunchedGame.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/content/Layout.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/media/PngEncode.hpp"
#include "engine/nodes/Sprite.hpp"

namespace {

void useSearchFolders(engine::Engine& e) {
  for (const char* folder : {"Armature", "misc", "scenes", "sounds", "adLoading"})
    e.files().addSearchFolder(folder);
}

// The largest layout of the bundled assets: its tree and its timeline, as a scene loads them.
void BM_LoadLayout(benchmark::State& state) {
  bench::BenchEngine engine;
  useSearchFolders(*engine);
  for (auto _ : state) {
    engine::Ref<engine::Node> tree = engine::Layout::loadNode("hotDog.csb");
    engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline("hotDog.csb");
    if (!tree || !timeline) state.SkipWithError("hotDog.csb did not load");
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMicrosecond);

// `N` labelled placeholders, turned and faded, and a running emitter, onto a 960 x 640 canvas.
void BM_DrawPlaceholders(benchmark::State& state) {
  bench::BenchEngine engine;
  engine::Ref<engine::Layer> layer = engine::Layer::create();
  for (int i = 0; i < state.range(0); ++i) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create("missing.png");
    sprite->setName("prop" + std::to_string(i % 20));
    sprite->setPosition({40.0 + (i * 37) % 880, 40.0 + (i * 53) % 560});
    if (i % 10 == 0) sprite->setRotation(i % 90);  // a few turned, as in a scene
    if (i % 10 == 5) sprite->setOpacity(128);      // and a few fading
    layer->addChild(sprite, i % 3);
  }
  engine::Ref<engine::Emitter> sparks = engine::Emitter::create("particles/none.plist");
  sparks->setPosition({480, 320});
  layer->addChild(sparks, 5);
  engine->stage().runFirst(engine::Scene::holding(layer));
  for (int i = 0; i < 30; ++i) engine->stage().advanceFrame();
  engine::Canvas canvas(engine->textures(), engine->screen());
  for (auto _ : state) canvas.drawStage(engine->stage());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPlaceholders)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The frame in which the cake's photo is taken: the stage drawn off-screen from a fresh canvas,
// its placeholders made anew, and written as a PNG file.
void BM_PhotoFrame(benchmark::State& state) {
  bench::LaunchedGame game("GamePlaySceneCake");
  game.runFor(10);
  bool written = true;
  for (auto _ : state) {
    game.engine().capture().request(
        "photo.png", [&written](bool ok, const std::string&) { written = written && ok; });
    game.stage().advanceFrame();
  }
  if (!written) state.SkipWithError("the photo was not written");
}
BENCHMARK(BM_PhotoFrame)->Unit(benchmark::kMillisecond);

// The main thread's part of a photo: the stage drawn at the request and the writer started.
// The next frame, which completes it once the writer is done, runs outside the timing.
void BM_PhotoRequest(benchmark::State& state) {
  bench::LaunchedGame game("GamePlaySceneCake");
  game.runFor(10);
  bool written = true;
  for (auto _ : state) {
    game.engine().capture().request(
        "photo.png", [&written](bool ok, const std::string&) { written = written && ok; });
    state.PauseTiming();
    game.stage().advanceFrame();
    state.ResumeTiming();
  }
  if (!written) state.SkipWithError("the photo was not written");
}
BENCHMARK(BM_PhotoRequest)->Unit(benchmark::kMillisecond);

// The PNG encoding of the cake's photo on the writer thread: drawn at 960 x 640 and stretched
// pixel for pixel to the size asked for, as a larger screen's canvas shows it.
void BM_EncodePhoto(benchmark::State& state) {
  bench::LaunchedGame game("GamePlaySceneCake");
  game.runFor(10);
  engine::Canvas canvas(game.engine().textures(), game.engine().screen());
  canvas.drawStage(game.stage());
  SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(0)),
                                                      static_cast<int>(state.range(1)), 32,
                                                      canvas.surface()->format->format);
  SDL_BlitScaled(canvas.surface(), nullptr, photo, nullptr);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::optional<std::string> png = engine::encodePng(photo);
    if (!png) state.SkipWithError("the photo could not be encoded");
    bytes = png ? png->size() : 0;
  }
  SDL_FreeSurface(photo);
  state.counters["kB"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(BM_EncodePhoto)
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
