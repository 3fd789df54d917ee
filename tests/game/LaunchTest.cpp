// The launch: its settings writes, log lines, bridge message and first scene in order, and
// the background and foreground calls.
#include <gtest/gtest.h>

#include "app/PanfableApp.hpp"
#include "engine/context/Engine.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::TestEngine;

namespace {

// The whole filtered list is compared, so an extra, missing or moved line fails. Writes that
// repeat a value count too: touchState is set to true twice. The banner is asked for between the
// two delegate log lines, before the first scene is started.
TEST(Launch, WritesLogsAndAsksForTheBannerInOrderBeforeTheFirstScene) {
  TestEngine engine;
  PanfableApp app;
  EXPECT_TRUE(app.launch());
  EXPECT_EQ(briefLines(engine.events(), {"set", "log", "bridge", "scene", "ready"}),
            (std::vector<std::string>{
                "log app delegATE",
                // The policy scene is built here, writing its own defaults first.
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
                "set isAdLoaded false",
                "set statusExit false",
                "set touchStateParentScene false",
                "log appl delegate 1",
                "set unityAdLoaded false",
                R"(bridge {"calling_method_name":"loadAdMobBanner"})",
                "log appl delegate 2",
                "scene Policy",
                "ready Policy",
                "log policy 1",
            }));
  // This covers the kinds left out of the list above as well: the whole launch happens before time
  // moves on.
  for (const auto& event : engine.events()) EXPECT_EQ(event.t, 0) << event.kind;
  // The order of the folders is compared too, not only their names.
  EXPECT_EQ(engine->files().searchFolders(),
            (std::vector<std::string>{"Armature", "misc", "scenes", "sounds", "adLoading"}));
}

TEST(Launch, TheRunnersHostLinesGoThroughTheBridgesIncomingEntry) {
  testing_support::SimRun run;
  // Drops the launch's own settings writes and bridge message, which would otherwise appear in the
  // list below.
  run.clear();
  testing::internal::CaptureStderr();
  run.script(
      "host {\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":"
      "{\"bundleid\":\"100\"}}\n"
      "host {not json\n");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(briefLines(run.events(), {"set", "bridge", "log"}),
            (std::vector<std::string>{"set adData 100", "set scaleY true",
                                      R"(bridge {"calling_method_name":"hideAd"})"}));
  EXPECT_EQ(err, "error: on line 1: string or '}' expected near 'not'\n");
}

TEST(Launch, BackgroundStopsFramesAndForegroundRestartsThemWithoutWritingSettings) {
  TestEngine engine;
  PanfableApp app;
  app.launch();
  // The launch writes settings itself. Without this the last check, that neither call writes any,
  // would fail.
  engine.clearEvents();
  app.enterBackground();
  EXPECT_TRUE(engine->stage().paused());
  app.enterForeground();
  EXPECT_FALSE(engine->stage().paused());
  EXPECT_TRUE(engine.events("set").empty());
}

}  // namespace
