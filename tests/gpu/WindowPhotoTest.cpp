// Photos drawn by the window's own renderer and read back on a later frame, through each
// renderer SDL has here: each shows the stage as it stood when asked for, as the software
// canvas draws it then (edges are filtered differently, so within a tolerance), whatever the
// stage shows by the time the picture is read, and two asked for one after the other each show
// their own moment.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/media/Canvas.hpp"
#include "engine/nodes/Sprite.hpp"
#include "platform/runner/WindowedGame.hpp"
#include "support/TestEngine.hpp"

namespace {

class QuietShell final : public runner::Shell {
 public:
  void setUp(engine::EngineConfig&) override {}
  std::optional<int> gameStatus() override { return std::nullopt; }
};

struct Photo {
  explicit Photo(std::string name) : file(std::move(name)) {}
  std::string file;
  bool done = false;
  bool ok = false;
  runner::SurfaceRef expected;  // the canvas's drawing at the request
};

// How far a photo is from the expected picture: the mean difference of a channel, and the
// share of pixels with a channel more than 48 off.
struct Difference {
  double mean = 0;
  double farShare = 0;
};

Difference difference(SDL_Surface* photo, SDL_Surface* expected) {
  const runner::SurfaceRef a(SDL_ConvertSurfaceFormat(photo, SDL_PIXELFORMAT_RGBA32, 0));
  const runner::SurfaceRef b(SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_RGBA32, 0));
  long total = 0, far = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int most = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(p[4 * x + c] - q[4 * x + c]);
        total += d;
        most = std::max(most, d);
      }
      far += most > 48;
    }
  }
  const double pixels = double(a->w) * a->h;
  return {double(total) / (3 * pixels), double(far) / pixels};
}

struct WindowPhotos : ::testing::TestWithParam<const char*> {
  std::filesystem::path folder = testing_support::makeTempFolder();
  QuietShell shell;
  std::unique_ptr<runner::WindowedGame> game;

  void SetUp() override {
    ::setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    runner::Options options;
    options.writable = folder / "writable";
    options.frame = {480, 320};
    std::string error;
    game = runner::WindowedGame::start(options, shell, error);
    if (!game) GTEST_SKIP() << error;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(game->window().renderer(), &info);
    if (std::string(info.name) != GetParam())
      GTEST_SKIP() << "SDL has no " << GetParam() << " renderer here";
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  void ask(Photo& photo) {
    engine::Engine& engine = game->engine();
    engine.capture().request(photo.file, [&photo](bool ok, const std::string&) {
      photo.done = true;
      photo.ok = ok;
    });
    engine::Canvas canvas(engine.textures(), engine.screen());
    canvas.drawStage(engine.stage());
    ASSERT_TRUE(canvas.ready());
    photo.expected.reset(canvas.takeSurface());
  }
  // A white block over the whole running scene.
  engine::Ref<engine::Sprite> coverTheScene() {
    engine::Ref<engine::Sprite> block = engine::Sprite::create();
    block->setContentSize(game->engine().screen().designSize());
    block->setAnchor({0, 0});
    block->setPlaceholderColour({255, 255, 255, 255});
    block->setLocalZ(1000);
    game->engine().stage().runningScene()->addChild(block);
    return block;
  }
  void stepUntilDone(const std::vector<Photo*>& photos) {
    for (int frame = 0; frame < 2000; ++frame) {
      bool all = true;
      for (const Photo* p : photos) all = all && p->done;
      if (all) return;
      ASSERT_TRUE(game->step());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void expectShowsItsMoment(const Photo& photo) {
    SCOPED_TRACE(photo.file);
    ASSERT_TRUE(photo.done);
    ASSERT_TRUE(photo.ok);
    const runner::SurfaceRef written(IMG_Load((folder / "writable" / photo.file).c_str()));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->w, 480);
    ASSERT_EQ(written->h, 320);
    const Difference off = difference(written.get(), photo.expected.get());
    EXPECT_LT(off.mean, 6);
    EXPECT_LT(off.farShare, 0.06);
  }
};

TEST_P(WindowPhotos, EachPhotoShowsTheStageAsItStoodWhenAskedFor) {
  for (int frame = 0; frame < 5 * engine::kFramesPerSecond; ++frame) ASSERT_TRUE(game->step());
  Photo alone("alone.png");
  ask(alone);
  const engine::Ref<engine::Sprite> cover = coverTheScene();  // before the photo is read back
  stepUntilDone({&alone});
  expectShowsItsMoment(alone);

  Photo first("first.png"), second("second.png");
  ask(first);  // under the white block
  cover->setVisible(false);
  ask(second);  // the scene again
  cover->setVisible(true);
  stepUntilDone({&first, &second});
  expectShowsItsMoment(first);
  expectShowsItsMoment(second);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowPhotos, ::testing::Values("software", "opengles2"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
