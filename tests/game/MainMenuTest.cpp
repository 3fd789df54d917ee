// The main menu under the runner: entering, the characters' cycles, the title and the welcome to
// the frame; play and its 1.5 s leave; rate us and more games; the overlay's privacy panel and
// the gate; the banner scaling.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "engine/nodes/Sprite.hpp"
#include "menus/MainMenu.hpp"
#include "overlays/mainAd.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::SimRun;
using testing_support::Timed;

namespace {

// The event kinds compared wherever a test lists everything a touch causes. Clip lines are left
// out because the characters' cycles keep adding them on their own clock; an event of a kind not
// named here passes unnoticed by the tests that filter with this list.
const std::vector<std::string> kSeen = {"sound", "stopSounds", "particle", "visible",
                                        "url",   "scene",      "set",      "bridge"};
const std::string kSelectionSound = "sound sounds/selection.mp3";
const std::string kStoreUrl = "url " + store::appDetailsPage();
const std::string kMoreGamesUrl = std::string("url ") + store::kMoreGames;

// Takes the wanted times relative to `origin`, so a test can pass 0 for the start of the run or
// the moment of a tap. The result is empty when nothing wanted is absent; further events do not
// make it fail, so exact lists are compared through briefLines instead.
std::string missing(SimRun& run, double origin, const std::vector<Timed>& want) {
  return testing_support::missingLines(testing_support::timedLines(run.events()), origin, want);
}

engine::Node* node(SimRun& run, const std::string& path) {
  return engine::findByPath(*run.scene(), path);
}

// Relies on a running scene whose first child is the menu. Tests that cast the result to MainMenu&
// would throw std::bad_cast if another layer came first.
engine::Node& menuLayer(SimRun& run) {
  return *run.scene()->children().front();
}

// A character's cycle from `start`: each clip at the sum of the waits before it.
std::vector<Timed> cycle(const std::string& file, std::vector<double> waits, double until) {
  static const char* const kClips[] = {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"};
  std::vector<Timed> out;
  double t = 0;
  // The index wraps after six clips, so `waits` needs six entries, and their sum must be above
  // zero or the loop would not end. For the boy, with waits 2.33, 2.5, 2, 2, 2, 2, the clips start
  // at 0, 2.33, 4.83, 6.83, 8.83 and 10.83, then breathing again at 12.83 and ani1 at 15.16; the
  // next, at 17.66, is past 16.
  for (std::size_t i = 0; t <= until; i = (i + 1) % 6) {
    out.push_back({t, "clip " + file + " " + kClips[i]});
    t += waits[i];
  }
  return out;
}

TEST(MainMenu, EnteringThenTheCyclesTitleAndWelcomeToTheFrame) {
  SimRun run("MainMenu");
  run.wait(16);
  std::vector<Timed> want = {{0, "music sounds/bg.mp3 loop"},
                             {0, "particle particles/click.plist stop"},
                             {0, "pause title.csb 0"},
                             {0, R"(bridge {"calling_method_name":"hideAd"})"},
                             {0, "clip title.csb tilteAni1"},
                             {0, "clip play.csb ani1 loop"},
                             {0, "clip moreGames.csb moreGamesAni loop"},
                             {2, "sound sounds/welcome.mp3"},
                             {2 + 1.67, "clip title.csb titleAni2 loop"}};
  for (const auto& lines : {cycle("boy.csb", {2.33, 2.5, 2, 2, 2, 2}, 16),
                            cycle("girl.csb", {3.33, 4.33, 2, 2, 2, 2}, 16),
                            cycle("chef.csb", {2.33, 2, 2, 2, 2, 2}, 16)})
    want.insert(want.end(), lines.begin(), lines.end());
  EXPECT_EQ(missing(run, 0, want), "");
  // The check above finds absent lines only; this count catches surplus clips. The cycles give 8
  // for the boy, 7 for the girl and 8 for the chef, and with the four clips among the nine fixed
  // lines that makes 27, which is 32 wanted lines less five.
  EXPECT_EQ(briefLines(run.events(), {"clip"}).size(), want.size() - 5);  // all but five are clips
  EXPECT_EQ(briefLines(run.events(), {"sound"}),
            std::vector<std::string>{"sound sounds/welcome.mp3"});

  // From the banner permission on: the overlay's own start, then the menu's writes and the
  // banner request.
  std::vector<engine::TraceEvent> atEntry;
  // Exact comparison is meant: only what was traced at time zero, during the entry itself, belongs
  // to the sequence checked below.
  for (const auto& e : run.events())
    if (e.t == 0) atEntry.push_back(e);
  std::vector<std::string> writes = briefLines(atEntry, {"set", "bridge"});
  // Drops whatever was written before the banner permission. Were that line absent, find would
  // return the end, everything would be erased and the comparison below would fail.
  writes.erase(writes.begin(), std::find(writes.begin(), writes.end(), "set bannerAllowed true"));
  // The order matters as much as the content: touchState goes true, false, true, so the last write
  // leaves the gate open once the menu has been entered.
  EXPECT_EQ(writes, (std::vector<std::string>{
                        "set bannerAllowed true",
                        // the overlay: built, its panel shut, its busy wait and exit part
                        "set touchState true",
                        "set isAdShowing false",
                        "set touchState false",
                        "set touchState true",
                        // the menu again
                        "set isAdShowing false",
                        "set isOnMain true",
                        R"(bridge {"calling_method_name":"hideAd"})",
                        R"(bridge {"calling_method_name":"loadAdMobBanner",)"
                        R"("calling_method_params":{"bundleid":"loadADMob"}})",
                    }));

  // Neither node is looked up by name: the band is recognised by its picture and the overlay by
  // its type among the menu's direct children.
  const engine::Sprite* band = nullptr;
  const mainAd* overlay = nullptr;
  for (const auto& child : menuLayer(run).children()) {
    if (auto* s = dynamic_cast<const engine::Sprite*>(child.get());
        s && s->picture() == "black.png")
      band = s;
    if (auto* o = dynamic_cast<const mainAd*>(child.get())) overlay = o;
  }
  ASSERT_NE(band, nullptr);
  // With its lower left corner at a height of 640, the top of the 960 by 640 screen, the band
  // extends upwards and lies just outside the view.
  EXPECT_EQ(band->position(), (engine::Vec2{0, 640}));
  EXPECT_EQ(band->anchor(), (engine::Vec2{0, 0}));
  EXPECT_EQ(band->scaleX(), 9.8);
  EXPECT_EQ(band->scaleY(), 10);
  EXPECT_EQ(band->localZ(), 20);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->localZ(), 30);
}

TEST(MainMenu, FromLaunchItIsReadyAfterTheSplashAndWelcomesTwoSecondsLater) {
  SimRun run;
  run.wait(8);
  // The menu's own clock starts when it is ready at 3.9, not when its scene is set at 3.4. The
  // welcome therefore comes at 5.9 and the second title clip at 7.57, both within the 8 seconds
  // waited.
  EXPECT_EQ(missing(run, 0,
                    {{0.4, "scene Splash"},
                     {3.4, "scene MainMenu"},
                     {3.9, "ready MainMenu"},
                     {3.9 + 2, "sound sounds/welcome.mp3"},
                     {3.9 + 3.67, "clip title.csb titleAni2 loop"}}),
            "");
  // The menu's construction opened the gate the splash had closed.
  EXPECT_TRUE(run.engine().settings().getBool(kTouchState, false));
}

TEST(MainMenu, PlayLeavesForTheSelectionAfterOneAndAHalfSecondsHearingNothingMeanwhile) {
  SimRun run("MainMenu");
  run.wait(0.5);
  run.clear();
  const double tap = run.now();
  // Held by reference, so the second count below sees what the tap added without asking the stage
  // again.
  const auto& expected = run.engine().stage().expectedLayouts();
  EXPECT_EQ(std::count(expected.begin(), expected.end(), "selection.csb"), 0);
  run.script("tap play");
  // The selection to come names its layout, so that a drawer makes its pictures meanwhile.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), "selection.csb"), 1);
  // The press resets both touch particles and the release stops them before the button acts.
  // Closing the gate comes last, and that is what makes the menu deaf until it leaves.
  EXPECT_EQ(
      briefLines(run.events(), kSeen),
      (std::vector<std::string>{
          "particle particles/click.plist reset", "particle particles/moveParticle.plist reset",
          "particle particles/click.plist stop", "particle particles/moveParticle.plist stop",
          "particle particles/dressSparkleR.plist reset", "visible playParticle true", "stopSounds",
          "sound sounds/playBtn.mp3", "set touchState false"}));
  EXPECT_TRUE(dynamic_cast<MainMenu&>(menuLayer(run)).offers().empty());
  run.wait(0.3);
  run.clear();
  run.script("tap rateUs\ntap moreGames\ntap play\ntap privacyBtn\nback");
  // No filter here: not one event of any kind may follow these touches. That works because the
  // check falls after the tap's own events but before the next timed one, 0.75 s after the tap.
  EXPECT_TRUE(run.events().empty());
  // Together with the 0.3 s already waited this reaches 2.1 s after the tap, just past the 2 s at
  // which the selection is ready.
  run.wait(1.8);
  EXPECT_EQ(missing(run, tap,
                    {{0.75, "stopSounds"},
                     {0.75, "sound sounds/letsPlay.mp3"},
                     {1.5, "scene GamePlaySceneSelection"},
                     {2, "ready GamePlaySceneSelection"}}),
            "");
  EXPECT_EQ(briefLines(run.events(), {"url"}), std::vector<std::string>{});
}

// Buttons moved over one another, to show the order in which the handler tests them.
TEST(MainMenu, RateUsGoesOnToPlayAndPlayComesBeforeMoreGames) {
  struct Case {
    const char* moved;  // put onto the play button, or left where it is when empty
    const char* tapped;
    std::vector<std::string> expected;
    bool plays;
  };
  const std::vector<std::string> play = {"stopSounds", "sound sounds/playBtn.mp3"};
  // With rate us lying on play, one tap opens the store and then plays, so its five lines are both
  // buttons' work in turn. With more games lying there, play alone answers and no address opens.
  const std::vector<Case> cases = {
      {"rateUs", "play", {"stopSounds", kSelectionSound, kStoreUrl, play[0], play[1]}, true},
      {"moreGames", "play", play, true},
      {"", "moreGames", {"stopSounds", kSelectionSound, kMoreGamesUrl}, false},
      {"", "rateUs", {"stopSounds", kSelectionSound, kStoreUrl}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moved) + " " + c.tapped);
    SimRun run("MainMenu");
    run.wait(0.5);
    if (*c.moved) node(run, c.moved)->setPosition(node(run, "play")->position());
    run.clear();
    const double tap = run.now();
    run.script(std::string("tap ") + c.tapped);
    EXPECT_EQ(briefLines(run.events(), {"sound", "stopSounds", "url"}), c.expected);
    // Just longer than the 1.5 s leave, so a scene change has either happened by now or is not
    // coming.
    run.wait(1.6);
    EXPECT_EQ(briefLines(run.events(), {"scene"}).size(), c.plays ? 1u : 0u);
    if (c.plays) {
      EXPECT_EQ(missing(run, tap, {{1.5, "scene GamePlaySceneSelection"}}), "");
    }
  }
}

TEST(MainMenu, EmptyPlacesMakeParticlesThatFollowTheFingerAndStopOnRelease) {
  SimRun run("MainMenu");
  run.wait(0.5);
  engine::Emitter* follower = nullptr;
  for (const auto& child : menuLayer(run).children())
    if (auto* e = dynamic_cast<engine::Emitter*>(child.get());
        e && e->file() == "particles/moveParticle.plist")
      follower = e;
  ASSERT_NE(follower, nullptr);
  run.clear();
  run.script("down 870 450\nmove 860 600");
  // The emitter has to sit exactly where the finger moved, not where it went down at 870, 450.
  EXPECT_EQ(follower->position(), (engine::Vec2{860, 600}));
  run.script("up 860 600");
  EXPECT_EQ(
      briefLines(run.events(), kSeen),
      (std::vector<std::string>{
          "particle particles/click.plist reset", "particle particles/moveParticle.plist reset",
          "particle particles/click.plist stop", "particle particles/moveParticle.plist stop"}));
}

TEST(MainMenu, TouchesAreIgnoredWhileThePrivacyPanelIsOpenOrTheGateIsClosed) {
  SimRun run("MainMenu");
  run.wait(0.5);
  run.clear();
  // The overlay hears the touch first and opens its panel; the menu then leaves it alone.
  run.script("tap privacyBtn\nwait 0.6\ntap play\ntap moreGames");
  EXPECT_EQ(briefLines(run.events(), {"particle", "url", "sound", "scene"}),
            std::vector<std::string>{});
  // The menu offers nothing to tap while the panel covers it, in agreement with the touches it
  // ignores.
  EXPECT_TRUE(dynamic_cast<MainMenu&>(menuLayer(run)).offers().empty());
  run.script("tap btnOk\nwait 0.6");
  run.clear();
  run.script("tap moreGames");
  EXPECT_EQ(briefLines(run.events(), {"url"}), std::vector<std::string>{kMoreGamesUrl});

  // Written straight to the settings after the menu was entered, so the test holds only if the
  // menu consults the stored gate when touched and keeps no copy from its start.
  run.engine().settings().setBool(kTouchState, false);
  run.clear();
  run.script("tap play\ntap rateUs");
  EXPECT_EQ(briefLines(run.events(), {"particle", "url", "sound"}), std::vector<std::string>{});
}

TEST(MainMenu, WithTheBannerKnownTheMenuShrinksTowardsItsFootAndStillHitsItsButtons) {
  SimRun run;
  run.wait(1);
  // Sent one second in, while the splash still shows, so the banner height of 64 is known before
  // the menu is made at 3.4.
  run.script(
      R"(host {"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"64"}})");
  run.wait(3);
  ASSERT_EQ(briefLines(run.events(), {"ready"}).back(), "ready MainMenu");
  engine::Node& layer = menuLayer(run);
  EXPECT_EQ(layer.anchor(), (engine::Vec2{0, 0}));
  // A banner of 64 on a screen 640 high leaves 576, and 576 / 640 is 0.9. Only the height shrinks;
  // the anchor at 0, 0 keeps the foot in place.
  EXPECT_NEAR(layer.scaleY(), 0.9, 1e-9);
  EXPECT_EQ(layer.scaleX(), 1);
  run.clear();
  run.script("tap moreGames");
  EXPECT_EQ(briefLines(run.events(), {"url"}), std::vector<std::string>{kMoreGamesUrl});
}

}  // namespace
