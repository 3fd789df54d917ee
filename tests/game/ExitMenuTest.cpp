// The exit menu over a stand-in scene: the back key slides the confirmation in and out, "no"
// and "yes" act, and the keys the scene below reads change, to the frame.
#include <gtest/gtest.h>

#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "overlays/exitMenu.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::CountingLayer;
using testing_support::framedLines;
using Lines = std::vector<std::string>;

namespace {

// Drives the exit menu over a counting layer and compares the trace with lines that carry the
// frame they fell in. The fixture launches the scene built by sceneWithExitMenu, keeps the launch
// events aside and clears the trace before the test body runs. after clears it again, runs a
// script and reads the result through since, so its frames count from the start of that script.
// The run makes 30 frames a second, so "@15" is half a second.
const engine::Rect kScreen{{0, 0}, {960, 640}};

engine::Ref<engine::Scene> sceneWithExitMenu() {
  engine::Ref<CountingLayer> below = CountingLayer::create();
  engine::Ref<exitMenu> overlay = exitMenu::createExitMenu(nullptr, below.get());
  overlay->setGlobalZ(10);
  below->addChild(overlay, 30);
  return engine::Scene::holding(below);
}

struct ExitMenu : ::testing::Test {
  testing_support::SimRun run{
      "ExitHost", {}, testing_support::gameWith({{"ExitHost", sceneWithExitMenu}})};
  // Copied while the fixture is being built, before SetUp clears the trace; it must stay declared
  // after `run`, which it reads.
  std::vector<engine::TraceEvent> launch = run.events();

  void SetUp() override { run.clear(); }
  // Runs `lines` and answers what they did, timed from their start.
  Lines after(const std::string& lines) {
    run.clear();
    const double origin = run.now();
    run.script(lines);
    return since(origin);
  }

  // What the overlay did from `origin` on: its slides, keys, log lines and the process's end.
  Lines since(double origin) const {
    // Events of other kinds are left out, so an exact comparison says nothing about them.
    return framedLines(run.events(), origin, {"log", "set", "clip", "exit"});
  }
  engine::Rect panel() { return engine::findByPath(*run.scene(), "bg")->worldBoundingBox(); }
  const CountingLayer& below() {
    // The unchecked cast relies on sceneWithExitMenu making the counting layer the scene's first
    // child.
    return static_cast<const CountingLayer&>(*run.scene()->children().front());
  }
};

const std::string kOpened = "@0 log pressed exitmenu ";
const std::string kActs = "@0 log pressed exitmenu before if ";

TEST_F(ExitMenu, StartsWithThePanelPausedOffScreenAndSlidesItBackThere) {
  const Lines made = framedLines(launch, 0, {"log", "pause"});
  EXPECT_EQ(Lines(made.end() - 2, made.end()),
            (Lines{"@0 log calling exit menu ", "@0 pause exitMenu.csb 0"}));
  EXPECT_FALSE(panel().intersects(kScreen));
  run.script("back\nwait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(panel().intersects(kScreen));
  EXPECT_EQ(testing_support::layoutFaults(launch), Lines{});
  EXPECT_EQ(testing_support::layoutFaults(run.events()), Lines{});
}

TEST_F(ExitMenu, BackSlidesInAndBackAgainSlidesOutWithTheKeysTimed) {
  // The second back comes at frame 30. touchStateParentScene turns true at once, while statusExit
  // follows when the 15-frame slide is over; on the way out both turn false at frame 45.
  EXPECT_EQ(after("back\nwait 1\nback\nwait 1"),
            (Lines{kOpened, kActs, "@0 set touchStateParentScene true",
                   "@0 clip exitMenu.csb exitIn", "@15 set statusExit true",
                   "@30 log pressed exitmenu ", "@30 log pressed exitmenu before if ",
                   "@30 set touchStateParentScene true", "@30 clip exitMenu.csb exitOut",
                   "@45 set touchStateParentScene false", "@45 set statusExit false"}));
  EXPECT_FALSE(panel().intersects(kScreen));
}

TEST_F(ExitMenu, DoubleBackWithinHalfASecondKeepsItShownAndYesWaitsForIt) {
  // Both taps on "yes", at frames 6 and 12, come before statusExit is set at 15, so no exit line
  // appears. The second back also finds it unset and slides in again, and its own 15 frames end at
  // 21.
  EXPECT_EQ(
      after("back\nwait 0.2\ntap bg/yes\nback\nwait 0.2\ntap bg/yes\nwait 0.5"),
      (Lines{kOpened, kActs, "@0 set touchStateParentScene true", "@0 clip exitMenu.csb exitIn",
             "@6 log pressed exitmenu ", "@6 log pressed exitmenu before if ",
             "@6 set touchStateParentScene true", "@6 clip exitMenu.csb exitIn",
             "@15 set statusExit true", "@21 set statusExit true"}));
  EXPECT_EQ(panel().center(), (engine::Vec2{480, 320}));
  EXPECT_EQ(after("tap bg/yes"), (Lines{"@0 exit 0"}));
  EXPECT_TRUE(run.session().ended());
}

TEST_F(ExitMenu, NoSlidesOutEvenWhileHiddenAndYesThenDoesNothing) {
  // "no" writes statusExit before touchStateParentScene, the reverse of closing with the back key,
  // and the comparison holds that order.
  EXPECT_EQ(after("tap bg/no\nwait 0.5\ntap bg/yes\nwait 0.1"),
            (Lines{"@0 clip exitMenu.csb exitOut", "@15 set statusExit false",
                   "@15 set touchStateParentScene false"}));
}

TEST_F(ExitMenu, NoClosesTheShownConfirmation) {
  run.script("back\nwait 0.5");
  EXPECT_EQ(after("tap bg/no\nwait 0.5"),
            (Lines{"@0 clip exitMenu.csb exitOut", "@15 set statusExit false",
                   "@15 set touchStateParentScene false"}));
  EXPECT_FALSE(panel().intersects(kScreen));
}

TEST_F(ExitMenu, ATouchElsewhereChangesNothingAndEveryTouchReachesTheSceneBelow) {
  run.script("back\nwait 0.5");
  // The three taps pass no time, so the script ends before the slide has changed the keys.
  EXPECT_EQ(after("tap 100 100\ntap bg\ntap bg/no"), (Lines{"@0 clip exitMenu.csb exitOut"}));
  EXPECT_EQ(below().touchesHeard(), 3);
}

TEST_F(ExitMenu, OnlyBackAndBackspaceActOnRelease) {
  engine::InputRouter& input = run.engine().input();
  input.keyPressed(engine::Key::Back);
  input.keyReleased(engine::Key::Other);
  // Pressing Back and releasing another key leave one log line between them: no clip starts and no
  // key changes.
  EXPECT_EQ(since(0), (Lines{kOpened}));
  input.keyReleased(engine::Key::Backspace);
  run.wait(0.5);
  EXPECT_EQ(since(0), (Lines{kOpened, kOpened, kActs, "@0 set touchStateParentScene true",
                             "@0 clip exitMenu.csb exitIn", "@15 set statusExit true"}));
}

}  // namespace
