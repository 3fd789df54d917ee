// The game in a real window, under a virtual display: it draws, shows the banner strip where
// the scenes leave room, maps the mouse through a resized window, and closes cleanly.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/SettingsKeys.hpp"
#include "core/Offer.hpp"
#include "engine/basics/Settings.hpp"
#include "menus/MainMenu.hpp"
#include "platform/desktop/DesktopGame.hpp"
#include "support/TestEngine.hpp"

// Runs the desktop game in three ways: frame by frame through step, through its own run loop, and
// as a separate program started with posix_spawn. The in-process tests send SDL events or host
// messages, advance the game, then read a frame back and check single pixels or the running scene.
// The separate program is judged by its exit status and the files it leaves. Each run writes into
// a temporary folder, and the game is destroyed or the child awaited before that folder is
// removed. The environment declared here is passed on to the child.
extern char** environ;

using desktop::DesktopGame;

namespace {

struct Pixel {
  Uint8 r, g, b;
  bool operator==(const Pixel&) const = default;
};

Pixel pixelAt(SDL_Surface* surface, int x, int y) {
  // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond the width times
  // 4. Nothing checks the bounds, so x and y must lie inside the surface.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint8* p = row + x * 4;  // RGBA32: bytes in r, g, b, a order
  return {p[0], p[1], p[2]};
}

bool allBlack(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (!(pixelAt(surface, x, y) == Pixel{0, 0, 0})) return false;
  return true;
}

constexpr Pixel kStripColour{242, 196, 64};

engine::Node* layerOf(engine::Scene* scene) {
  // Gives null when there is no scene or it has no children. The pointer is borrowed from the
  // scene and must not be kept across steps that may change scenes.
  return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

// Photos the game takes stay in the test's folder, never in the user's pictures.
void keepPhotosIn(const std::filesystem::path& folder) {
  ::setenv("XDG_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
}

struct WindowTest : ::testing::Test {
  std::filesystem::path folder = testing_support::makeTempFolder();
  std::ostringstream lines;
  std::unique_ptr<DesktopGame> game;

  void SetUp() override {
    // The pictures folder has to be set before the game starts, so that the game can only ever see
    // the test's folder.
    keepPhotosIn(folder);
    runner::Options options;
    options.writable = folder / "writable";
    std::string error;
    game = DesktopGame::start(options, lines, error);
    ASSERT_TRUE(game) << error;
    // Asked for before the first step, because the tests read drawn frames back afterwards through
    // readFrame.
    game->window().keepFrames();
  }
  void TearDown() override {
    // The game goes first, so that it is closed before its writable folder is deleted.
    game.reset();
    std::filesystem::remove_all(folder);
  }

  void steps(int count) {
    // A failed ASSERT ends only this helper, and the calling test carries on with its next line.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(game->step());
  }
  runner::SurfaceRef frame() {
    auto surface = game->window().readFrame();
    // Reports a missing frame but still returns it, so callers assert on the result before they
    // touch its pixels.
    EXPECT_TRUE(surface);
    return surface;
  }
  std::string sceneNow() {
    const engine::Scene* scene = game->engine().stage().runningScene();
    return scene ? engine::sceneName(*scene) : "";
  }
  // Queues a press and a release at a position in window coordinates, not game coordinates. SDL
  // copies each event into its queue, and the game sees them at a later step.
  void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.windowID = game->window().id();
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
      SDL_PushEvent(&event);
    }
  }
  void send(const std::string& method) {
    // The method name is pasted into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    game->engine().host().send("{\"calling_method_name\":\"" + method + "\"}");
  }
};

TEST_F(WindowTest, DrawsTheGameAndClosesCleanlyWithTheSettingsOnDisk) {
  int shown = 0;
  for (int second = 0; second < 3; ++second) {
    steps(30);
    auto surface = frame();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 960);
    EXPECT_EQ(surface->h, 640);
    // One sample out of three that is not wholly black is enough, so a single dark moment does not
    // fail the test.
    if (!allBlack(surface.get())) ++shown;
  }
  EXPECT_GT(shown, 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(game->step());
  EXPECT_EQ(game->exitStatus(), 0);
  // The path is copied while the game still exists, since the engine goes with it. The file is
  // read only after the reset below has closed the game.
  const std::filesystem::path store = game->engine().settings().file();
  game.reset();

  std::ifstream in(store);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::map<std::string, engine::Settings::Value> values;
  ASSERT_TRUE(engine::Settings::parse(text, values)) << text;
  // The stand-in host's banner answer came one second in and was kept.
  EXPECT_EQ(values[kScaleY], engine::Settings::Value(true));
  EXPECT_EQ(values[kAdData], engine::Settings::Value(std::int64_t{64}));
}

TEST_F(WindowTest, TheBannerStripFillsTheTopTenthWhileShown) {
  steps(1);
  send("showAd");
  steps(1);
  auto surface = frame();
  ASSERT_TRUE(surface);
  // A tenth of 640 rows is 64, so the strip covers rows 0 to 63. Rows 2 and 61 lie inside it and
  // row 66 just below, each a little away from the edge.
  EXPECT_EQ(pixelAt(surface.get(), 20, 2), kStripColour);
  EXPECT_EQ(pixelAt(surface.get(), 940, 61), kStripColour);
  EXPECT_NE(pixelAt(surface.get(), 20, 66), kStripColour);

  send("hideAd");
  steps(1);
  surface = frame();
  ASSERT_TRUE(surface);
  EXPECT_NE(pixelAt(surface.get(), 20, 2), kStripColour);
}

// A player's click in a window twice the game's size, on the main menu's play button.
TEST_F(WindowTest, AClickThroughAResizedWindowPlaysOnIntoTheSelectionUnderTheBanner) {
  SDL_Window* window = SDL_GetWindowFromID(game->window().id());
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1920, 1280);
  engine::Stage& stage = game->engine().stage();
  std::optional<engine::Vec2> play;
  for (int frame = 0; frame < 300 && !play; ++frame) {
    steps(1);
    auto* menu = dynamic_cast<MainMenu*>(layerOf(stage.runningScene()));
    // Offers are read only once the menu is the running scene and its transition is over. The loop
    // gives up after 300 frames, 10 s of game time.
    if (menu == nullptr || stage.inTransition()) continue;
    for (const Offer& offer : menu->offers())
      if (offer.label == "play") play = offer.at;
  }
  ASSERT_TRUE(play) << "no play button by " << stage.now() << " s";
  int width = 0, height = 0;
  // The size is read back because a window manager may not grant the request, and the factor 2
  // used for the click holds only at a width of 1920.
  SDL_GetWindowSize(window, &width, &height);
  ASSERT_EQ(width, 1920);
  // The offer's position is in the engine's GL coordinates and is converted to view coordinates
  // first. A view point of (480, 320) in the 960 by 640 game is then clicked at (960, 640) in the
  // doubled window.
  const engine::Vec2 view = game->engine().screen().glToView(*play);
  click(static_cast<int>(view.x * 2), static_cast<int>(view.y * 2));

  for (int frame = 0; frame < 120 && sceneNow() != "GamePlaySceneSelection"; ++frame) steps(1);
  ASSERT_EQ(sceneNow(), "GamePlaySceneSelection") << "at " << stage.now() << " s";
  // A scale of 0.9 leaves a tenth of the height for the banner strip, which the pixels below
  // confirm at rows 2 and 70.
  EXPECT_NEAR(layerOf(stage.runningScene())->scaleY(), 0.9, 1e-9);
  steps(20);  // through the fade
  auto surface = frame();
  ASSERT_TRUE(surface);
  EXPECT_EQ(pixelAt(surface.get(), 20, 2), kStripColour);
  EXPECT_NE(pixelAt(surface.get(), 20, 70), kStripColour);
}

TEST(DesktopAutoplay, PlaysItselfInRealTimeOntoTheMainMenuUnderTheBanner) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  keepPhotosIn(folder);
  runner::Options options;
  options.writable = folder / "writable";
  options.autoplay = true;
  options.quitAfter = 5;  // the main menu is up at 4.4 s
  std::ostringstream lines, report;
  std::string error;
  auto game = DesktopGame::start(options, lines, error);
  ASSERT_TRUE(game) << error;
  game->window().keepFrames();
  EXPECT_EQ(game->run(report), 0);
  // The clock stops at the limit itself, 150 frames of 1/30 s, and not a frame later.
  EXPECT_NEAR(game->engine().stage().now(), 5, 1e-9);
  auto surface = game->window().readFrame();
  ASSERT_TRUE(surface);
  EXPECT_FALSE(allBlack(surface.get()));
  EXPECT_EQ(pixelAt(surface.get(), 20, 2), kStripColour);
  EXPECT_NE(lines.str().find("host: banner shown\n"), std::string::npos) << lines.str();
  // Five seconds only reach the main menu, so the report has to count no finished dish.
  EXPECT_NE(report.str().find("autoplay: 0 dishes finished"), std::string::npos) << report.str();
  game.reset();
  std::filesystem::remove_all(folder);
}

// The desktop program's exit status, run with `options` after --writable.
int runProgram(const std::filesystem::path& writable, const std::vector<std::string>& options) {
  std::string program = PANFABLE_DESKTOP_PROGRAM;
  std::vector<std::string> args = {program, "--writable", writable.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // posix_spawn takes an array of writable strings that ends with a null pointer. The entries
  // point into args, which must therefore stay unchanged until the program has been started.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program's path is used as it stands, with no search through PATH. The child gets this
  // process's environment, including the pictures folder set by keepPhotosIn.
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = -1;
  // A child that was killed by a signal has no exit status and also gives -1, which no real status
  // from 0 to 255 can equal.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(DesktopProgram, PlaysItselfForAFewSecondsAndQuitsWithStatusZero) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  keepPhotosIn(folder);
  EXPECT_EQ(runProgram(folder / "writable", {"--autoplay", "--quit-after", "3"}), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "writable" / "settings.json"));
  std::filesystem::remove_all(folder);
}

// The figure before the first frame is taken before the game launches, so the game's own
// pictures and layouts raise the peak above it.
TEST(DesktopProgram, ReportsItsResidentMemoryBeforeTheFirstFrameAndItsPeak) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  keepPhotosIn(folder);
  const std::filesystem::path report = folder / "memory.txt";
  ASSERT_EQ(runProgram(folder / "writable", {"--autoplay", "--unpaced", "--quit-after", "3",
                                             "--memory-report", report.string()}),
            0);
  std::ifstream in(report);
  std::string beforeName, peakName, rest;
  std::uint64_t beforeKb = 0, peakKb = 0;
  // The report is read as two pairs of a name and a whole number, and a missing or malformed
  // figure fails the extraction. A further word after them fails the check below.
  ASSERT_TRUE(in >> beforeName >> beforeKb >> peakName >> peakKb) << report;
  EXPECT_EQ(beforeName, "before_first_frame_kB");
  EXPECT_EQ(peakName, "peak_kB");
  EXPECT_FALSE(in >> rest) << "more than the two figures: " << rest;
  EXPECT_GT(beforeKb, 0u);
  EXPECT_GT(peakKb, beforeKb);
  std::filesystem::remove_all(folder);
}

}  // namespace
