// The step runner on a small table: order, flags, timings, shared targets, containers.
#include <gtest/gtest.h>

#include "cooking/StepRunner.hpp"
#include "engine/motion/Actions.hpp"
#include "support/TestEngine.hpp"

using namespace cooking;
using engine::Ref;
using engine::Vec2;
using testing_support::TestEngine;

namespace {

// Stands in for a dish: what the runner asks for is written into `heard` as text, in the order it
// was asked, so a test can compare whole lists and catch a swapped or doubled effect.
struct FakeDish : StepStage {
  Ref<engine::Scene> scene = engine::Scene::create();
  Ref<engine::Node> root = engine::Node::create();
  std::vector<std::string> heard;

  FakeDish() {
    scene->addChild(root);
    addTarget(root.get(), "pan", {100, 100});
    addTarget(root.get(), "egg", {300, 100});
    Ref<engine::Node> board = engine::Node::create();
    board->setPosition({500, 300});
    board->setScale(2);
    root->addChild(board, 0, "board");
    addTarget(board.get(), "knife", {10, 10});
  }
  // The box is 40 by 40 around `at`: the pan takes touches from 80 to 120 on both axes. The parent
  // keeps the node alive once the local reference is gone.
  static void addTarget(engine::Node* parent, const std::string& name, Vec2 at) {
    Ref<engine::Node> n = engine::Node::create();
    n->setContentSize({40, 40});
    n->setAnchor({0.5, 0.5});
    n->setPosition(at);
    parent->addChild(n, 0, name);
  }
  void playSound(const std::string& file, bool loop) override {
    heard.push_back((loop ? "loop " : "sound ") + file);
  }
  void stopEffects() override { heard.push_back("stop"); }
  void celebrateNow() override { heard.push_back("celebrate"); }
  void playClip(const std::string& timeline, const std::string& clip, bool loop) override {
    heard.push_back(timeline + (loop ? " loop " : " ") + clip);
  }
  engine::Node* layoutRoot() override { return root.get(); }
  // The pending sequences run as actions of the scene, which is why stopping the scene's actions
  // cancels them.
  engine::Node& sequenceRunner() override { return *scene; }
};

// Steps 1 and 4 share the pan on purpose. The waits of step 1 add up, 1.5 + 0.5, so step 2 is
// enabled 2 s after the tap.
StepTable table() {
  return {
      {1,
       at("pan"),
       {sound("a.mp3"), main("panW")},
       {after(1.5, {popClose()}), after(0.5, {enable(2), mainLoop("eggAni")})}},
      {2, at("egg"), {soundLoop("b.mp3")}, {after(2, {stopSounds(), enable(3)})}},
      {3, inside("board", "knife"), {clipOn("board", "knifeW")}, {after(1, {celebrate()})}},
      {4, at("pan"), {main("again")}, {}},
  };
}

// The order of the members counts: the runner is built with a reference to the dish, so the dish
// must exist before it and outlive it.
struct Runner : ::testing::Test {
  TestEngine engine;
  FakeDish dish;
  StepRunner runner{table(), dish};
  // The scene has to be on the stage for its actions to advance with `engine.run`.
  void SetUp() override { engine->stage().runFirst(dish.scene); }
};

TEST_F(Runner, ChainRunsWithItsTimingsAndIgnoresEarlyTaps) {
  runner.setEnabled(1, true);
  EXPECT_FALSE(runner.touch({300, 100}));  // the egg is not enabled yet
  EXPECT_TRUE(runner.touch({100, 100}));
  EXPECT_EQ(dish.heard, (std::vector<std::string>{"sound a.mp3", "main panW"}));
  // A step drops its own flag when it is tapped, so a second tap cannot start its sequence twice.
  EXPECT_FALSE(runner.isEnabled(1));
  // 1.9 s is past the first callback at 1.5 s but just short of the second at 2 s.
  engine.run(1.9);
  EXPECT_FALSE(runner.touch({300, 100}));  // enabled only by the sequence's last callback
  engine.run(0.1);
  EXPECT_TRUE(runner.isEnabled(2));
  EXPECT_EQ(dish.heard.back(), "main loop eggAni");
  EXPECT_TRUE(runner.touch({300, 100}));
  engine.run(2);
  EXPECT_EQ(runner.enabledSteps(), std::vector<int>{3});
}

TEST_F(Runner, SharedTargetAnswersOnlyUnderItsOwnFlag) {
  runner.setEnabled(4, true);
  runner.touch({100, 100});
  // Step 1 comes first in the table and has the same target, yet its effects are missing, because
  // its flag is down.
  EXPECT_EQ(dish.heard, std::vector<std::string>{"main again"});
}

TEST_F(Runner, ContainerTargetsAreHitInTheContainersSpace) {
  runner.setEnabled(3, true);
  // The knife sits at (10, 10) in a board at (500, 300) scaled by 2: around (520, 320).
  EXPECT_FALSE(runner.touch({10, 10}));
  // The board's offset and scale both count: 500 + 2 * 10 = 520 and 300 + 2 * 10 = 320.
  EXPECT_TRUE(runner.touch({520, 320}));
}

TEST_F(Runner, StoppingTheRunnerCancelsPendingSequences) {
  runner.setEnabled(1, true);
  runner.touch({100, 100});
  // Stopped after the tap and before the first callback at 1.5 s.
  dish.scene->stopAllActions();
  engine.run(3);
  EXPECT_FALSE(runner.isEnabled(2));
  // The two effects played at once with the tap remain; nothing from the sequence was added.
  EXPECT_EQ(dish.heard.size(), 2u);
}

}  // namespace
