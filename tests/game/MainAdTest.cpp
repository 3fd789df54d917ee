// The main menu's overlay over a stand-in menu: the privacy panel, the back key's three
// presses and the exit confirmation's buttons, with the gate and keys the menu below reads.
#include <gtest/gtest.h>

#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "overlays/mainAd.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::CountingLayer;
using testing_support::framedLines;
using Lines = std::vector<std::string>;

namespace {

// What the store holds when the overlay is created. Left at its defaults it is a menu with no flag
// set and neither picture downloaded.
struct Stored {
  bool onMain = false;
  bool onLoading = false;
  bool adDownloaded = false;
  bool thumbDownloaded = false;
};

// The main menu as it sets up its overlay, after the store holds `stored`.
engine::SceneRegistry::Factory menuWithOverlay(Stored stored) {
  // Captured by value, because the factory runs after this function has returned.
  return [stored] {
    engine::Settings& settings = engine::Engine::current().settings();
    // These writes must come before createmainAd, since the overlay's creation already depends on
    // them: the download flags decide whether it hides the two pictures.
    settings.setBool("isOnMain", stored.onMain);
    settings.setBool("isOnLoading", stored.onLoading);
    settings.setBool("downloadAdImageComplete", stored.adDownloaded);
    settings.setBool("downloadThumbImageComplete", stored.thumbDownloaded);
    engine::Ref<CountingLayer> menu = CountingLayer::create();
    menu->addChild(mainAd::createmainAd(nullptr, menu.get()), 30);
    return engine::Scene::holding(menu);
  };
}

class MenuRun {
 public:
  explicit MenuRun(Stored stored = {})
      : run("Menu", {}, testing_support::gameWith({{"Menu", menuWithOverlay(stored)}})) {}

  // Runs `lines` and answers what they did, timed from their start.
  Lines after(const std::string& lines) {
    // Earlier events are dropped and frames are counted from here. At 30 frames a second "@15"
    // means 0.5 s after the script began, which is why most scripts end with a wait of that
    // length.
    run.clear();
    const double origin = run.now();
    run.script(lines);
    return framedLines(run.events(), origin, {"log", "set", "visible", "clip", "bridge", "exit"});
  }
  engine::Node& node(const char* path) { return *engine::findByPath(*run.scene(), path); }
  const CountingLayer& menu() {
    return static_cast<const CountingLayer&>(*run.scene()->children().front());
  }

  std::vector<engine::TraceEvent> launch;
  testing_support::SimRun run;
};

// Expected for each tap in these tests, even one that hits no button. Key presses do not give it,
// so its absence tells the back key's lines from a button's.
const std::string kTouched = "@0 log inside promotion classs touch";
const std::string kHideAd = R"(bridge {"calling_method_name":"hideAd"})";

TEST(MainAd, CreationClosesAndReopensTheGateAtOnceAndAgainFourSecondsLater) {
  MenuRun menu;
  const Lines made = framedLines(menu.run.events(), 0, {"set", "pause", "visible"});
  const Lines expected = {"@0 set touchState true",  "@0 set isAdShowing false",
                          "@0 pause mainAd.csb 0",   "@0 visible ad false",
                          "@0 visible newImg false", "@0 set touchState false",
                          "@0 set touchState true",  "@0 pause exitMenu.csb 0"};
  ASSERT_GE(made.size(), expected.size());
  // Only the end of the list is compared, because the settings written by the menu's factory come
  // before it. The size check above keeps the iterator from going back past the beginning.
  EXPECT_EQ(Lines(made.end() - expected.size(), made.end()), expected);
  EXPECT_EQ(menu.node("ad").opacity(), 0);
  EXPECT_EQ(menu.node("newImg").opacity(), 0);
  EXPECT_EQ(testing_support::layoutFaults(menu.run.events()), Lines{});
  // The gate is already open by then; 4 s are 120 frames, and the write comes again all the same.
  EXPECT_EQ(menu.after("wait 4"), (Lines{"@120 set touchState true"}));
}

TEST(MainAd, DownloadedPicturesAreLeftAsLaidOut) {
  MenuRun menu({.adDownloaded = true, .thumbDownloaded = true});
  // With both flags set the overlay writes no visibility at all, whereas a fresh one hides both
  // pictures and sets their opacity to 0.
  EXPECT_EQ(testing_support::briefLines(menu.run.events(), {"visible"}), Lines{});
  EXPECT_EQ(menu.node("ad").opacity(), 255);
}

TEST(MainAd, PrivacyPanelOpensAndEitherButtonClosesItForTheRestOfTheVisit) {
  for (const char* button : {"modal/cross", "modal/btnOk"}) {
    MenuRun menu;
    EXPECT_EQ(menu.node("modal/link").position().x, 356);  // moved 6 points right
    // The gate touchState is shut while the panel slides and opens again after 15 frames.
    // isAdShowing is set at once on opening, but cleared only when the panel has gone out, so the
    // panel counts as showing for the whole slide.
    EXPECT_EQ(menu.after("tap privacyBtn\nwait 0.5"),
              (Lines{kTouched, "@0 set touchState false", "@0 visible privacyBtn false",
                     "@0 visible link true", "@0 clip mainAd.csb policyInComing",
                     "@0 set isAdShowing true", "@15 set touchState true"}))
        << button;
    EXPECT_EQ(menu.node("modal").worldBoundingBox().center(), (engine::Vec2{480, 320}));
    EXPECT_LT(menu.node("modal").worldBoundingBox().maxX(), 890);  // clear of the button column
    EXPECT_EQ(menu.after(std::string("tap ") + button + "\nwait 0.5"),
              (Lines{kTouched, "@0 set touchState false", "@0 visible privacyBtn false",
                     "@0 visible link false", "@0 clip mainAd.csb policyOutGoing",
                     "@15 set touchState true", "@15 set isAdShowing false"}))
        << button;
    EXPECT_FALSE(menu.node("modal").worldBoundingBox().intersects({{0, 0}, {960, 640}}));
    EXPECT_EQ(testing_support::layoutFaults(menu.run.events()), Lines{}) << button;
    // Closing hides the privacy button again and does not bring it back, so this tap is logged but
    // opens nothing.
    EXPECT_EQ(menu.after("tap privacyBtn"), (Lines{kTouched})) << button;
    // The overlay does not swallow touches: the menu below hears all three taps, the one that
    // opens the panel, the one that closes it and the one on the hidden button.
    EXPECT_EQ(menu.menu().touchesHeard(), 3) << button;
  }
}

TEST(MainAd, FirstBackAfterThePanelClosedOnlySlidesThePanelOutAgain) {
  MenuRun menu;
  menu.run.script("tap privacyBtn\nwait 0.5\ntap modal/cross\nwait 0.5");
  // These are the lines of a button's close without the touch log. The confirmation stays away
  // until the second press, while on a fresh menu the first press already brings it in.
  EXPECT_EQ(menu.after("back\nwait 0.5"),
            (Lines{"@0 set touchState false", "@0 visible privacyBtn false",
                   "@0 visible link false", "@0 clip mainAd.csb policyOutGoing",
                   "@15 set touchState true", "@15 set isAdShowing false"}));
  EXPECT_EQ(menu.after("back\nwait 0.5"),
            (Lines{"@0 clip exitMenu.csb exitIn", "@0 " + kHideAd, "@0 visible privacyBtn false",
                   "@0 clip mainAd.csb policyOutGoing", "@0 set touchState false"}));
}

// One stored state, and whether the back press that closes the confirmation must also send hideAd.
struct ThirdBackCase {
  Stored stored;
  bool hidesAd;
};

TEST(MainAd, OnAFreshMenuBackOpensThenSlidesThePanelThenCloses) {
  const std::vector<ThirdBackCase> cases = {
      {{}, false}, {{.onMain = true}, true}, {{.onLoading = true}, true}};
  for (const ThirdBackCase& c : cases) {
    MenuRun menu(c.stored);
    EXPECT_EQ(menu.after("back\nwait 0.5"),
              (Lines{"@0 clip exitMenu.csb exitIn", "@0 " + kHideAd, "@0 visible privacyBtn false",
                     "@0 clip mainAd.csb policyOutGoing", "@0 set touchState false"}));
    EXPECT_EQ(menu.after("back\nwait 0.5"),
              (Lines{"@0 set touchState false", "@0 visible privacyBtn false",
                     "@0 visible link false", "@0 clip mainAd.csb policyOutGoing",
                     "@15 set touchState true", "@15 set isAdShowing false"}));
    // The second press moved only the panel; the confirmation still stands at the centre of the
    // 960 by 640 screen.
    EXPECT_EQ(menu.node("bg").worldBoundingBox().center(), (engine::Vec2{480, 320}));
    Lines closed = {"@0 clip exitMenu.csb exitOut", "@15 set touchState true"};
    // Either flag alone is enough for the message, and it comes before the closing clip.
    if (c.hidesAd) closed.insert(closed.begin(), "@0 " + kHideAd);
    EXPECT_EQ(menu.after("back\nwait 0.5"), closed) << c.hidesAd;
  }
}

TEST(MainAd, WhileTheConfirmationIsShownOnlyItsButtonsAct) {
  MenuRun menu;
  menu.run.script("back\nwait 0.5");
  // One tap on an empty place, one on the privacy button and one on the confirmation's own
  // background: each is logged and does nothing more.
  EXPECT_EQ(menu.after("tap 480 600\ntap privacyBtn\ntap bg"),
            (Lines{kTouched, kTouched, kTouched}));
  // The "no" button sends hideAd even though neither flag is stored, unlike the back press that
  // closes the confirmation in the same state.
  EXPECT_EQ(menu.after("tap bg/no\nwait 0.5"),
            (Lines{kTouched, "@0 " + kHideAd, "@0 clip exitMenu.csb exitOut",
                   "@15 set touchState true"}));
  // The three taps without effect and the one on "no" all reached the menu below.
  EXPECT_EQ(menu.menu().touchesHeard(), 4);
}

TEST(MainAd, YesEndsTheProcessOnceTheConfirmationIsIn) {
  MenuRun menu;
  menu.run.script("back\nwait 0.5");
  EXPECT_EQ(menu.after("tap bg/yes"), (Lines{kTouched, "@0 exit 0"}));
  EXPECT_TRUE(menu.run.session().ended());
}

TEST(MainAd, OtherKeysDoNothing) {
  MenuRun menu;
  menu.run.clear();
  menu.run.engine().input().keyReleased(engine::Key::Other);
  // Counts events of every kind, so the other key must leave no trace at all. Backspace then plays
  // the same two clips as the first back press on a fresh menu.
  EXPECT_EQ(menu.run.events().size(), 0u);
  menu.run.engine().input().keyReleased(engine::Key::Backspace);
  EXPECT_EQ(testing_support::briefLines(menu.run.events(), {"clip"}),
            (Lines{"clip exitMenu.csb exitIn", "clip mainAd.csb policyOutGoing"}));
}

}  // namespace
