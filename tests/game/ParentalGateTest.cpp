// The parental gate under the runner: with it on, no store link opens an address until a
// finger has held the gate's button for its three seconds; every other way out opens none,
// and while the gate shows the scene below hears neither touches nor the back key.
#include <gtest/gtest.h>

#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "overlays/ParentalGate.hpp"
#include "platform/runner/SimOptions.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::SimRun;

namespace {

struct Link {
  std::string scene;
  std::string settle;  // script lines before the link is touched
  std::string tap;
  std::string address;
};

const std::vector<Link> kLinks = {
    {"MainMenu", "wait 1", "tap rateUs", store::appDetailsPage()},
    {"MainMenu", "wait 1", "tap moreGames", store::kMoreGames},
    {"GamePlaySceneSelection", "wait 1", "tap rateUs", store::appDetailsPage()},
    // The dish's rate-us button in the column at the right edge.
    {"GamePlaySceneHotDog", "wait 4", "tap 926.59 403.5", store::appDetailsPage()},
};

struct Ending {
  std::string name;
  std::string script;
  bool opens;
};

const std::vector<Ending> kEndings = {
    {"held for its time", "down gateHold\nwait 3.1\nup 480 300", true},
    {"the cross", "tap gateClose\nwait 4", false},
    {"the back key", "back\nwait 4", false},
    {"lifted early", "down gateHold\nwait 2.9\nup gateHold\nwait 2", false},
    {"slid off the button", "down gateHold\nwait 1\nmove 100 100\nwait 3\nup 100 100", false},
};

runner::SimOptions gateOn() {
  runner::SimOptions options;
  options.parentalGate = true;
  return options;
}

std::vector<std::string> urlsSince(SimRun& run, double from) {
  std::vector<std::string> urls;
  for (const engine::TraceEvent& event : run.eventsSince(from))
    if (event.kind == "url") urls.push_back(event.text("url"));
  return urls;
}

bool gateShows(SimRun& run) {
  return engine::findByPath(*run.scene(), "gateHold") != nullptr;
}

TEST(ParentalGate, EveryStoreLinkOpensOnlyOnceTheGateIsHeld) {
  for (const Link& link : kLinks) {
    for (const Ending& ending : kEndings) {
      SCOPED_TRACE(link.scene + " " + link.tap + ", " + ending.name);
      SimRun run(link.scene, gateOn());
      run.script(link.settle);
      const double touched = run.now();
      run.script(link.tap);
      EXPECT_TRUE(gateShows(run));
      EXPECT_EQ(urlsSince(run, touched), std::vector<std::string>{});
      run.script(ending.script);
      EXPECT_EQ(urlsSince(run, touched),
                ending.opens ? std::vector<std::string>{link.address} : std::vector<std::string>{});
      EXPECT_FALSE(gateShows(run));
    }
  }
}

TEST(ParentalGate, TheSceneBelowHearsNoTouchAndNoBackKeyWhileItShows) {
  SimRun run("MainMenu", gateOn());
  run.script("wait 3\ntap rateUs");  // after the welcome, which the menu plays by itself
  const std::size_t shown = run.events().size();
  // More games and rate us lie under the shade; the back key would open the exit confirmation.
  run.script("tap moreGames\nwait 1\ntap rateUs\nwait 1\nback\nwait 1");
  const std::vector<engine::TraceEvent> events = run.events();
  for (std::size_t i = shown; i < events.size(); ++i) {
    EXPECT_NE(events[i].kind, "sound") << events[i].text("file");
    EXPECT_NE(events[i].kind, "url");
    if (events[i].kind == "set") {
      EXPECT_NE(events[i].text("key"), kIsAdShowing);
    }
    if (events[i].kind == "clip") {
      EXPECT_NE(events[i].text("clip"), "exitIn");
    }
  }
  EXPECT_FALSE(gateShows(run));
  // Gone, it leaves the menu as it was.
  run.script("tap play\nwait 2.5");
  EXPECT_EQ(testing_support::briefLines(run.eventsSince(0), {"scene"}),
            (std::vector<std::string>{"scene MainMenu", "scene GamePlaySceneSelection"}));
}

TEST(ParentalGate, OffByDefaultAndSwitchedByTheOptionAndTheHost) {
  std::string error;
  EXPECT_FALSE(runner::parseSimOptions({}, error)->parentalGate);
  EXPECT_TRUE(runner::parseSimOptions({"--parental-gate"}, error)->parentalGate);

  SimRun run("MainMenu");
  run.script("wait 1\ntap rateUs");
  EXPECT_EQ(urlsSince(run, 0), std::vector<std::string>{store::appDetailsPage()});
  EXPECT_FALSE(gateShows(run));
  run.script(
      R"(host {"calling_method_name":"setParentalGate","calling_method_params":{"enabled":"true"}})");
  run.script("wait 1\ntap rateUs");
  EXPECT_TRUE(gateShows(run));
  EXPECT_EQ(urlsSince(run, 0).size(), 1u);
}

}  // namespace
