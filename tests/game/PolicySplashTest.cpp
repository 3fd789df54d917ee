// The start of a run: the policy scene's settings and its 0.4 s, the splash's settings,
// pictures, closed gate and 3 s, then the main menu, each scene change through the fade.
#include <gtest/gtest.h>

#include "app/SettingsKeys.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::SimRun;

namespace {

// The game with a plain scene in place of the main menu, recorded when made.
runner::AppFactory menuStandIn(std::vector<std::string>& made) {
  return testing_support::gameWith({testing_support::recordingStandIn("MainMenu", made)});
}

runner::SimOptions withFrame(engine::Size frame) {
  runner::SimOptions options;
  options.frame = frame;
  return options;
}

TEST(Start, PolicyThenSplashThenTheMainMenuToTheFrame) {
  std::vector<std::string> made;
  SimRun run{"", {}, menuStandIn(made)};
  run.wait(4);
  const std::string missing =
      testing_support::missingLines(testing_support::timedLines(run.events(), {}), 0,
                                    {{0, "scene Policy"},
                                     {0, "ready Policy"},
                                     {0, "log policy 1"},
                                     {0.4, "scene Splash"},
                                     {0.4, "log splash entry here  splash entry here....1"},
                                     {0.4, "log splash entry here  splash entry here....2"},
                                     {0.9, "ready Splash"},
                                     {3.4, "log Main Call"},
                                     {3.4, "scene engine::Layer"},
                                     {3.9, "ready engine::Layer"}});
  EXPECT_EQ(missing, "");
  EXPECT_EQ(briefLines(run.events(), {"scene", "ready"}).size(), 6u);
  EXPECT_EQ(made, std::vector<std::string>{"MainMenu"});
  // The splash left no listener behind to hear the fade.
  EXPECT_EQ(run.engine().input().listenerCount(), 0u);
}

TEST(Start, PolicyAndSplashWriteTheirSettingsInTheirOrder) {
  std::vector<std::string> made;
  SimRun run{"", {}, menuStandIn(made)};
  run.wait(0.5);
  EXPECT_EQ(briefLines(run.events(), {"set"}),
            (std::vector<std::string>{
                // Building the policy scene: the gate opens, then the policy's table.
                "set touchState true",
                "set scaleY false",
                "set adData 0",
                "set soundState true",
                "set effectState true",
                "set firstStart true",
                "set touchState true",
                "set bannerAllowed false",
                "set useCase 2",
                "set load 5",
                "set show 1",
                // The rest of the launch.
                "set isAdLoaded false",
                "set statusExit false",
                "set touchStateParentScene false",
                "set unityAdLoaded false",
                // Building the splash: the gate opens, the splash's table, the gate closes.
                "set touchState true",
                "set rulesMetaResponce NULL",
                "set rulesExitMetaResponce NULL",
                "set exitImagePath NULL",
                "set adImagePath NULL",
                "set newImagePath NULL",
                "set laodingImages true",
                "set downloadAdImageComplete false",
                "set downloadExitImageComplete false",
                "set downloadThumbImageComplete false",
                "set touchState false",
            }));
}

TEST(Start, EveryLaunchResetsWhatThePreviousRunStored) {
  std::vector<std::string> made;
  const std::filesystem::path folder = testing_support::makeTempFolder();
  runner::SimOptions options;
  options.writable = folder.string();
  {
    SimRun first{"", options, menuStandIn(made)};
    first.wait(4);
    engine::Settings& s = first.engine().settings();
    s.setBool(kSoundState, false);
    s.setBool(kEffectState, false);
    s.setBool(kScaleY, true);
    s.setInt(kAdData, 100);
    s.setBool(kBannerAllowed, true);
    s.setString(kAdImagePath, "promo.png");
    s.setBool(kDownloadAdImageComplete, true);
    s.setBool(kDownloadThumbImageComplete, true);
    s.flush();
  }
  SimRun second{"", options, menuStandIn(made)};
  second.wait(0.5);
  const engine::Settings& s = second.engine().settings();
  EXPECT_TRUE(s.getBool(kSoundState, false));
  EXPECT_TRUE(s.getBool(kEffectState, false));
  EXPECT_FALSE(s.getBool(kScaleY, true));
  EXPECT_EQ(s.getInt(kAdData, -1), 0);
  EXPECT_FALSE(s.getBool(kBannerAllowed, true));
  for (const char* key :
       {kRulesMetaResponce, kRulesExitMetaResponce, kAdImagePath, kExitImagePath, kNewImagePath})
    EXPECT_EQ(s.getString(key, ""), "NULL") << key;
  for (const char* key :
       {kDownloadAdImageComplete, kDownloadExitImageComplete, kDownloadThumbImageComplete})
    EXPECT_FALSE(s.getBool(key, true)) << key;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

// Exact fit shows the whole design area on any screen, so the splash is laid out in it alike
// on a landscape and on a portrait screen.
TEST(Start, SplashShowsItsPicturesWithTheGateClosedAndIgnoresTouches) {
  std::vector<std::string> made;
  for (const engine::Size frame : {engine::Size{960, 640}, engine::Size{640, 960}}) {
    SCOPED_TRACE(frame.width);
    SimRun run{"", withFrame(frame), menuStandIn(made)};
    run.wait(1);
    engine::Node* splash = run.scene()->children().front().get();
    struct Picture {
      const char* file;
      engine::Vec2 at;
    };
    const Picture expected[] = {{"adLoading/bg.png", {480, 320}},
                                {"adLoading/title.png", {480, 320}},
                                {"adLoading/loading.png", {480, 320 - 640 * 0.34}}};
    ASSERT_EQ(splash->children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(splash->children()[i].get());
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->picture(), expected[i].file);
      EXPECT_NEAR(sprite->position().x, expected[i].at.x, 1e-9);
      EXPECT_NEAR(sprite->position().y, expected[i].at.y, 1e-9);
      EXPECT_EQ(sprite->localZ(), 30);
      EXPECT_EQ(sprite->rotation(), 0);
    }
    // The pictures are in the asset pack: the background has its own size, not a placeholder's.
    EXPECT_EQ(splash->children()[0]->contentSize(), (engine::Size{960, 640}));
    EXPECT_FALSE(run.engine().settings().getBool(kTouchState, true));
    run.clear();
    run.script("tap 480 320\ntap 480 100\nback");
    run.wait(1);
    EXPECT_EQ(briefLines(run.events(), {"sound", "particle", "url", "set", "bridge", "scene"}),
              std::vector<std::string>{});
  }
}

}  // namespace
