// The peer workload in our engine: 300 textured sprites, each in an endless loop of eased
// moves, scales and fades, and two particle emitters, drawn in the game's window at 960 x 640
// as fast as it goes. Arguments: the frames to time, and "picture" to draw through the window's
// frame picture (as a window that keeps its frames does). Prints the mean milliseconds a frame
// after a warm-up.
#include <SDL2/SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/basics/TemporaryFolder.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/context/Engine.hpp"
#include "engine/media/Renderer.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/Scene.hpp"
#include "engine/nodes/Sprite.hpp"
#include "platform/runner/Window.hpp"

namespace {

constexpr int kSprites = 300;
constexpr const char* kPicture = "misc/rateUs.png";  // 64 x 64

engine::Ref<engine::Action> endlessLoop(int index) {
  using namespace engine;
  // Seven lengths, 0.30 to 0.36 s, so neighbouring sprites fall out of step while sprites 0 and 7
  // share a beat. A pass takes four beats and ends at the place, scale and opacity it is meant to
  // repeat from.
  const Seconds beat = 0.3 + 0.01 * (index % 7);
  return forever(sequence({
      eased(Easing::CubicInOut, moveBy(beat, {40, 0})),
      eased(Easing::ExponentialInOut, moveBy(beat, {-40, 0})),
      together({scaleTo(beat, 1.3), fadeTo(beat, 120)}),
      together({scaleTo(beat, 1.0), fadeTo(beat, 255)}),
  }));
}

engine::ParticleLook sparks(double angle) {
  engine::ParticleLook look;
  look.rate = 150;
  look.lifetime = 1.0;
  look.lifetimeVariance = 0.2;
  look.speed = 160;
  look.speedVariance = 40;
  look.angle = angle;
  look.angleVariance = 30;
  look.gravity = {0, -120};
  look.startSize = 16;
  look.endSize = 4;
  look.startColour = {255, 224, 102, 255};
  // Alpha falls from 255 to 0 over a particle's life, so it fades out instead of vanishing at full
  // strength.
  look.endColour = {255, 140, 26, 0};
  return look;
}

engine::Ref<engine::Scene> makeWorkload() {
  using namespace engine;
  Ref<Layer> layer = Layer::create();
  for (int i = 0; i < kSprites; ++i) {
    Ref<Sprite> sprite = Sprite::create(kPicture);
    // Twenty columns and fifteen rows: x runs from 40 to 876 and y from 40 to 572, so even with
    // the 40 of sideways movement the sprite positions stay within 960 x 640.
    sprite->setPosition({40.0 + (i % 20) * 44, 40.0 + (i / 20) * 38});
    sprite->runAction(endlessLoop(i));
    layer->addChild(sprite, i % 3);
  }
  // The angles mirror each other about the vertical, and the places lie 240 to either side of the
  // centre at 480.
  const double angles[2] = {60, 120};
  const double places[2] = {240, 720};
  for (int i = 0; i < 2; ++i) {
    Ref<Emitter> emitter = createInitialised<Emitter>("sparks", sparks(angles[i]));
    emitter->setPosition({places[i], 200});
    layer->addChild(emitter, 5);
  }
  return Scene::holding(layer);
}

int number(const char* text, int fallback) {
  int value = fallback;
  const std::string s = text;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // Text without a leading number, a value too large for int, and zero or less all give the
  // fallback. Only the leading digits count, so "250x" gives 250. A positive result matters
  // because main divides by it.
  return r.ec == std::errc() && value > 0 ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? number(argv[1], 600) : 600;
  const int warmUp = 60;
  const engine::TemporaryFolder writable("panfable-peer-");
  if (writable.path().empty()) return 1;
  int status = 0;
  {
    std::string error;
    auto window = runner::Window::open({960, 640}, "peer workload", error);
    if (!window) {
      std::fprintf(stderr, "panfable-peer-workload: %s\n", error.c_str());
      status = 1;
    } else {
      engine::EngineConfig config;
      config.assets = PANFABLE_ASSETS_DIR;
      config.writable = writable.path();
      config.settingsDurability = engine::Settings::Durability::Unsynced;
      if (argc > 2 && std::string(argv[2]) == "picture") window->keepFrames();
      // Declared after the window and before the renderer, which refers to both. Destruction runs
      // the other way: renderer, engine, window, and last the temporary folder outside this block.
      engine::Engine engine(std::move(config));
      engine::Renderer renderer(window->renderer(), engine.textures(), engine.screen());
      engine.stage().runFirst(makeWorkload());
      Uint64 start = 0;
      for (int i = 0; i < warmUp + frames; ++i) {
        // The clock starts after 60 untimed frames, so the default of 600 runs the loop 660 times.
        if (i == warmUp) start = SDL_GetPerformanceCounter();
        SDL_Event event;
        // Events are drained and dropped to keep the queue from filling up; none of them ends the
        // run early.
        while (SDL_PollEvent(&event)) {
        }
        engine.stage().advanceFrame();
        window->beginFrame();
        renderer.drawStage(engine.stage());
        window->present();
      }
      // Ticks over frequency are seconds, so 3 s spent on 600 frames prints 5.000. The casts keep
      // the division from truncating.
      const double ms = double(SDL_GetPerformanceCounter() - start) * 1000.0 /
                        double(SDL_GetPerformanceFrequency()) / frames;
      std::printf("%.3f\n", ms);
      engine.stage().shutDown();
    }
  }
  return status;
}
