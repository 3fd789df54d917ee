// The shared frame loop in SDL's off-screen window with its software renderer (no display, no
// graphics driver): the events a phone delivers as the game's touch, back key and lifecycle,
// frames not drawn in the background, the picture cache emptied on low memory, lost textures
// made again, and SDL_QUIT ending the loop.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/media/Canvas.hpp"
#include "engine/media/Textures.hpp"
#include "platform/runner/WindowedGame.hpp"
#include "support/TestEngine.hpp"

namespace {

class QuietShell final : public runner::Shell {
 public:
  void setUp(engine::EngineConfig& config) override {
    config.pictures.freePixelsAcrossFrames = freesPixelsAcrossFrames;
  }
  std::optional<int> gameStatus() override { return std::nullopt; }

  bool freesPixelsAcrossFrames = false;
};

struct WindowedGameTest : ::testing::Test {
  std::filesystem::path folder = testing_support::makeTempFolder();
  QuietShell shell;
  std::unique_ptr<runner::WindowedGame> game;

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // The window's pixels stay in memory: no graphics driver is loaded (and left leaking).
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    runner::Options options;
    options.writable = folder / "writable";
    options.frameTimes = folder / "frames.tsv";
    std::string error;
    game = runner::WindowedGame::start(options, shell, error);
    ASSERT_TRUE(game) << error;
    game->window().keepFrames();  // the tests read the frames back
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(folder);
  }

  void steps(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(game->step());
  }
  void push(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
  void finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 1;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  }
  std::string sceneNow() {
    const engine::Scene* scene = game->engine().stage().runningScene();
    return scene ? engine::sceneName(*scene) : "";
  }
  struct FrameTime {
    double update = 0, draw = 0, present = 0;
  };
  std::vector<FrameTime> frameTimes() {
    game.reset();  // closes the file
    std::ifstream in(folder / "frames.tsv");
    std::vector<FrameTime> times;
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      double t = 0;
      FrameTime time;
      fields >> t >> time.update >> time.draw >> time.present;
      times.push_back(time);
    }
    return times;
  }
  // The draw and present columns together, line by line: a frame's drawing calls may only be
  // queued, and done at its present.
  std::vector<double> drawTimes() {
    std::vector<double> times;
    for (const FrameTime& time : frameTimes()) times.push_back(time.draw + time.present);
    return times;
  }
};

TEST_F(WindowedGameTest, NothingIsDrawnAndNoTimerRunsInTheBackground) {
  steps(30);  // the splash is up
  push(SDL_APP_WILLENTERBACKGROUND);
  push(SDL_APP_DIDENTERBACKGROUND);
  steps(150);  // longer than the splash's own three seconds
  EXPECT_TRUE(game->inBackground());
  EXPECT_EQ(sceneNow(), "Splash");
  push(SDL_APP_WILLENTERFOREGROUND);
  push(SDL_APP_DIDENTERFOREGROUND);
  for (int frame = 0; frame < 150 && sceneNow() != "MainMenu"; ++frame) steps(1);
  EXPECT_EQ(sceneNow(), "MainMenu");
  const std::vector<double> draws = drawTimes();
  ASSERT_GT(draws.size(), 200u);
  for (std::size_t frame = 0; frame < draws.size(); ++frame) {
    const bool background = frame >= 30 && frame < 180;
    EXPECT_EQ(draws[frame] == 0, background) << "frame " << frame;
  }
}

TEST_F(WindowedGameTest, AFingerOnPlayReachesTheSelectionAndTheBackKeyAsksToLeave) {
  steps(5 * engine::kFramesPerSecond);             // the main menu is ready at 3.9 s
  finger(SDL_FINGERDOWN, 0.5f, 1 - 270.0f / 640);  // play, at (480, 270) in the design space
  finger(SDL_FINGERUP, 0.5f, 1 - 270.0f / 640);
  for (int frame = 0; frame < 90 && sceneNow() != "GamePlaySceneSelection"; ++frame) steps(1);
  EXPECT_EQ(sceneNow(), "GamePlaySceneSelection");
  steps(30);
  SDL_Event key{};
  key.key.keysym.sym = SDLK_AC_BACK;
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    key.type = type;
    SDL_PushEvent(&key);
  }
  steps(2);
  EXPECT_TRUE(game->engine().settings().getBool("touchStateParentScene", false));
}

// An event is handled after the frame's update and before its drawing: its handling is
// counted in that frame's update.
TEST_F(WindowedGameTest, AnEventsHandlingCountsInTheUpdateOfTheFrameThatHandlesIt) {
  static constexpr int kTouchMs = 40;
  steps(5);
  engine::TouchHandlers slow;
  slow.down = [](const engine::Touch&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kTouchMs));
    return false;
  };
  game->engine().input().addTouchListener(-1, slow, false);
  finger(SDL_FINGERDOWN, 0.02f, 0.02f);
  steps(2);
  const std::vector<FrameTime> times = frameTimes();
  ASSERT_EQ(times.size(), 7u);
  EXPECT_GE(times[5].update, kTouchMs);
}

TEST_F(WindowedGameTest, LowMemoryEmptiesThePictureCacheAndLostTexturesAreMadeAgain) {
  steps(5 * engine::kFramesPerSecond);
  const std::uint64_t generation = game->engine().textures().generation();
  push(SDL_APP_LOWMEMORY);
  push(SDL_RENDER_TARGETS_RESET);
  push(SDL_RENDER_DEVICE_RESET);
  steps(1);
  EXPECT_EQ(game->engine().textures().generation(), generation + 1);
  // The frame drawn after the loss is the scene as the software canvas draws it.
  const runner::SurfaceRef drawn = game->window().readFrame();
  ASSERT_TRUE(drawn);
  engine::Canvas canvas(game->engine().textures(), game->engine().screen());
  canvas.drawStage(game->engine().stage());
  const runner::SurfaceRef expected(
      SDL_ConvertSurfaceFormat(canvas.surface(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_TRUE(expected);
  ASSERT_EQ(drawn->w, expected->w);
  ASSERT_EQ(drawn->h, expected->h);
  long far = 0;
  for (int y = 0; y < drawn->h; ++y) {
    const auto* a = static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch;
    const auto* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
    for (int x = 0; x < drawn->w * 4; ++x)
      if (std::abs(a[x] - b[x]) > 48) ++far;
  }
  EXPECT_LT(far, drawn->w * drawn->h / 100);
}

struct PixelsFreedAcrossFrames : WindowedGameTest {
  PixelsFreedAcrossFrames() { shell.freesPixelsAcrossFrames = true; }
};

TEST_F(PixelsFreedAcrossFrames, APurgesPixelsAreFreedOneAFrameDrawnOrInTheBackground) {
  steps(5 * engine::kFramesPerSecond);
  engine::Textures& textures = game->engine().textures();
  textures.purge(engine::Textures::Keep::Nothing);
  const std::size_t waiting = textures.pixelsToFree();
  ASSERT_GE(waiting, 2u);
  steps(1);
  EXPECT_EQ(textures.pixelsToFree(), waiting - 1);
  push(SDL_APP_WILLENTERBACKGROUND);
  push(SDL_APP_DIDENTERBACKGROUND);
  steps(1);
  EXPECT_TRUE(game->inBackground());
  EXPECT_EQ(textures.pixelsToFree(), waiting - 2);
}

TEST_F(WindowedGameTest, QuitEndsTheLoopWithStatusZero) {
  steps(3);
  push(SDL_QUIT);
  EXPECT_FALSE(game->step());
  EXPECT_EQ(game->exitStatus(), 0);
}

}  // namespace
