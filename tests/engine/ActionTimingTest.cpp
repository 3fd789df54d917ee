// Action timing: frames of 1/30 s, leftover time carried on, callbacks that change things.
#include <gtest/gtest.h>

#include "engine/motion/Actions.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Checks when actions fire and where they leave a node, using a test engine whose clock moves in
// frames of 1/30 s. The fixture puts one node into the running scene, and each test starts actions
// on it, runs the engine for some game time and compares the clock read inside callbacks, or the
// node's state, with the expected value. The last test checks the easing curves alone, without an
// engine.
struct Fixture : ::testing::Test {
  TestEngine engine;
  Ref<Node> node;

  void SetUp() override {
    Ref<Scene> scene = Scene::create();
    node = Node::create();
    scene->addChild(node);
    engine->stage().runFirst(scene);
  }
  Seconds now() { return engine->stage().now(); }
};

using ActionTiming = Fixture;

TEST_F(ActionTiming, ThreeHundredWaitsEndWithinOneFrameOfTheirSum) {
  std::vector<Ref<Action>> steps;
  // Each wait lasts one frame. If every wait lost a frame at its end, the callback would come near
  // 20 s, after the 11 s run, and firedAt would still be -1.
  for (int i = 0; i < 300; ++i) steps.push_back(wait(10.0 / 300));
  Seconds firedAt = -1;
  steps.push_back(call([&] { firedAt = now(); }));
  node->runAction(sequence(std::move(steps)));
  engine.run(11);
  ASSERT_GE(firedAt, 10.0 - kTimeEpsilon);
  EXPECT_LT(firedAt - 10.0, kFrameSeconds);
}

TEST_F(ActionTiming, UnevenWaitsDoNotDriftByFrameRounding) {
  // 7.67 s of uneven waits fires in the first frame at or after 7.67 s: 231 frames (7.7 s).
  Seconds firedAt = -1;
  node->runAction(
      sequence({wait(1.83), wait(0.34), wait(2.5), wait(3.0), call([&] { firedAt = now(); })}));
  engine.run(9);
  EXPECT_NEAR(firedAt, 7.7, 1e-9);
}

TEST_F(ActionTiming, ActionStartedBetweenFramesFiresAtItsDueFrame) {
  engine.run(1.0);  // clock at 1 s
  Seconds firedAt = -1;
  // The clock stands at 1 s, and 0.4 s is 12 whole frames, so the callback is expected at 1.4 s.
  node->runAction(sequence({wait(0.4), call([&] { firedAt = now(); })}));
  engine.run(1);
  EXPECT_NEAR(firedAt, 1.4, 1e-9);
}

TEST_F(ActionTiming, ActionStartedFromACallbackStartsInTheNextFrame) {
  Seconds firedAt = -1;
  node->runAction(
      sequence({wait(0.5), call([&] {
                  // The inner sequence gets none of the time of the frame that starts it at 0.5 s,
                  // so its 15 frames end at 1.0 s.
                  node->runAction(sequence({wait(0.5), call([&] { firedAt = now(); })}));
                })}));
  engine.run(2);
  EXPECT_NEAR(firedAt, 1.0, 1e-9);
}

TEST_F(ActionTiming, WhatIsDueAtOnceHappensWhenTheActionStarts) {
  engine.run(1.0);
  Seconds firstAt = -1, secondAt = -1;
  node->runAction(
      sequence({call([&] { firstAt = now(); }), wait(0.5), call([&] { secondAt = now(); })}));
  // No frame has run since runAction, so the first callback was called from within it.
  EXPECT_NEAR(firstAt, 1.0, 1e-9);
  engine.run(1);
  EXPECT_NEAR(secondAt, 1.5, 1e-9);
}

TEST_F(ActionTiming, CallbackMayStopItsOwnSequence) {
  int after = 0;
  // The first callback runs while the sequence is still being started. Stopping it there must keep
  // the second callback from running and leave no action behind.
  node->runAction(sequence({call([&] { node->stopAllActions(); }), call([&] { ++after; })}));
  engine.run(0.2);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(ActionTiming, CallbackMayReplaceActions) {
  int replaced = 0;
  node->runAction(forever(sequence({wait(0.1), call([&] {
                                      // The callback stops the endless action that is calling it.
                                      // Had that gone on, one second would have brought about ten
                                      // replacements and not one.
                                      node->stopAllActions();
                                      node->runAction(call([&] { ++replaced; }));
                                    })})));
  engine.run(1);
  EXPECT_EQ(replaced, 1);
}

TEST_F(ActionTiming, MovesAndScalesEndExactlyAtTheirTargets) {
  node->setPosition({10, 10});
  node->runAction(together({moveTo(0.5, {100, 200}), scaleTo(0.7, 2.0)}));
  engine.run(0.3);
  EXPECT_GT(node->position().x, 10);
  EXPECT_LT(node->position().x, 100);
  // This runs well past both durations, 0.5 and 0.7 s. The exact comparison of the position shows
  // that the last step lands on the target and not merely near it.
  engine.run(1);
  EXPECT_EQ(node->position(), (Vec2{100, 200}));
  EXPECT_DOUBLE_EQ(node->scaleX(), 2.0);
}

TEST_F(ActionTiming, ShakeReturnsToItsStartEveryCycle) {
  node->setPosition({50, 50});
  node->runAction(forever(sequence({moveBy(0.5, {5, 0}), moveBy(0.5, {-5, 0})})));
  engine.run(0.5);
  EXPECT_NEAR(node->position().x, 55, 1e-9);
  engine.run(0.5);
  EXPECT_NEAR(node->position().x, 50, 1e-9);
  // Ten more cycles of +5 and -5 must cancel out, so small errors may not build up from cycle to
  // cycle.
  engine.run(10);
  EXPECT_NEAR(node->position().x, 50, 1e-9);
}

TEST_F(ActionTiming, EasedSequenceKeepsItsEndpointsAndDuration) {
  node->setPosition({0, 0});
  node->runAction(
      eased(Easing::ExponentialInOut, sequence({moveBy(0.25, {0, 9}), moveBy(0.25, {0, -9})})));
  double highest = 0;
  for (int frame = 0; frame < 15; ++frame) {
    engine.run(kFrameSeconds);
    highest = std::max(highest, node->position().y);
  }
  // Half a second is 15 frames, so no frame falls on the middle, where the node would be at 9. The
  // nearest ones, 7/15 and 8/15, lie symmetrically about it and give the same height, so the
  // formula uses 7/15 of the eased way up.
  EXPECT_NEAR(highest, 9 * 2 * ease(Easing::ExponentialInOut, 7.0 / 15), 1e-6);
  EXPECT_NEAR(node->position().y, 0, 1e-9);
  EXPECT_EQ(node->actionCount(), 0u);
}

TEST(Easing, CurvesRunFromZeroToOneThroughTheMiddle) {
  for (Easing e : {Easing::Linear, Easing::ExponentialInOut, Easing::CubicInOut}) {
    EXPECT_DOUBLE_EQ(ease(e, 0), 0);
    EXPECT_DOUBLE_EQ(ease(e, 1), 1);
    // All three curves pass through the middle, so easing leaves the halfway point of an action at
    // half its time.
    EXPECT_NEAR(ease(e, 0.5), 0.5, 1e-9);
    EXPECT_LT(ease(e, 0.25), ease(e, 0.75));
  }
}

}  // namespace
