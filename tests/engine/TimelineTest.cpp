// Timelines: clips once and looped, pausing at a frame, the trace, and missing names.
#include <gtest/gtest.h>

#include "engine/content/Layout.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Loads a kitchen scene and its timeline from the test data, runs the timeline on the scene's root
// node, and checks the poses its clips give the table, door and lamp. Each test starts a clip or a
// pause and then steps the stage by hand, so a pose depends on the count of frames and not on real
// time. The main clip, "slide", takes the table from x 0 to x 480 in 30 frames, 16 points a frame,
// which is where most of the expected positions come from. Messages and plays are read back from
// the engine's recorded events.
struct KitchenTimeline : ::testing::Test {
  // Declared first, so destroyed last: the scene, root and timeline references below are released
  // while the engine still exists.
  TestEngine engine{[] {
    TestEngine::Options options;
    options.assets = PANFABLE_TEST_DATA_DIR;
    return options;
  }()};
  Ref<Scene> scene;
  Ref<Node> root;
  Ref<Timeline> timeline;
  // Plain pointers into the tree under `root`: they hold nothing alive, so a test that lets the
  // tree go must not use them afterwards.
  Node* table = nullptr;
  Node* door = nullptr;
  Sprite* lamp = nullptr;

  void SetUp() override {
    // Must come before the two loads, which give bare file names.
    engine->files().addSearchFolder("scenes");
    root = Layout::loadNode("kitchen.csb");
    timeline = Layout::loadTimeline("kitchen.csb");
    // Ends the set-up here if either load failed, since the lines below dereference both.
    ASSERT_TRUE(root && timeline);
    scene = Scene::holding(root);
    engine->stage().runFirst(scene);
    timeline->runOn(*root);
    table = root->childByName("table");
    door = root->childByName("oven")->childByName("door");
    lamp = dynamic_cast<Sprite*>(root->childByName("lamp"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->stage().advanceFrame();
  }
  // The text of each logged message, in recorded order, so a comparison with a full list also
  // catches repeated or extra messages.
  std::vector<std::string> logs() const {
    std::vector<std::string> texts;
    for (const auto& e : engine.events("log")) texts.push_back(e.text("text"));
    return texts;
  }
};

TEST_F(KitchenTimeline, ClipEndingInTheFrameTheNextStartsShowsItsLastFrame) {
  // A node stepped before the timeline's runner starts the next clip in the frame where the
  // first one ends: the first still lands on its final keyframe.
  Ref<Node> earlier = Node::create();
  // Order -1 places this node ahead of the root, so its action is stepped first.
  scene->addChild(earlier, -1);
  timeline->play("slide", false);
  earlier->runAction(sequence({wait(1.0), call([this] {
                                 timeline->play("ghost", false);
                                 // Checked inside the callback, before the root has had its step
                                 // in this frame: the last 16 points, from 464 to 480, must
                                 // already be applied when `play` returns.
                                 EXPECT_EQ(table->position(), (Vec2{480, 200}));
                               })}));
  frames(29);
  EXPECT_LT(table->position().x, 480);
  frames(1);
  EXPECT_EQ(timeline->currentClip(), "ghost");
}

// No frame is stepped here, so these values can come only from `play` itself.
TEST_F(KitchenTimeline, PlayingAppliesTheFirstFrameAtOnce) {
  timeline->play("slide", false);
  EXPECT_EQ(table->position(), (Vec2{0, 200}));
  EXPECT_FALSE(table->visible());
  EXPECT_EQ(door->rotation(), 0);
  EXPECT_EQ(lamp->picture(), "lampOff.png");
}

TEST_F(KitchenTimeline, ClipInterpolatesWithEachKeysEasingFromTheNextFrameOn) {
  timeline->play("slide", false);
  frames(10);
  EXPECT_NEAR(table->position().x, 160, 1e-9);  // linear: a third of the way
  EXPECT_NEAR(door->rotation(), 90 * ease(Easing::CubicInOut, 1.0 / 3), 1e-9);
  EXPECT_FALSE(table->visible());  // visibility holds until its next key
  frames(5);
  EXPECT_TRUE(table->visible());
  EXPECT_EQ(lamp->picture(), "lampOff.png");
  frames(5);
  EXPECT_EQ(lamp->picture(), "lampOn.png");
  EXPECT_EQ(lamp->contentSize(), Sprite::kMissingPictureSize);  // a picture key keeps the size
}

TEST_F(KitchenTimeline, ClipPlayedOnceEndsExactlyOnItsLastKeysAndRestsThere) {
  timeline->play("slide", false);
  frames(29);
  EXPECT_LT(table->position().x, 480);
  frames(1);
  EXPECT_EQ(table->position(), (Vec2{480, 200}));
  EXPECT_EQ(door->rotation(), 90);
  EXPECT_TRUE(table->visible());
  table->setPosition({7, 7});  // game code moves it afterwards: the timeline leaves it be
  // Twice the clip's length: a clip that started over or kept writing its last key would move the
  // table off (7, 7).
  frames(60);
  EXPECT_EQ(table->position(), (Vec2{7, 7}));
  EXPECT_EQ(timeline->currentClip(), "slide");
}

TEST_F(KitchenTimeline, LoopedClipKeepsGoingUntilAnotherClipPlays) {
  timeline->play("pulse", true);
  frames(5);
  EXPECT_NEAR(table->scaleX(), 1.25, 1e-9);
  EXPECT_NEAR(root->opacity(), 205, 1e-9);  // "." is the node that runs the timeline
  frames(100);                              // five whole cycles on: the same pose again
  EXPECT_NEAR(table->scaleX(), 1.25, 1e-9);
  EXPECT_NEAR(table->scaleY(), 1.1, 1e-9);
  timeline->play("slide", false);
  // Read after `play`, so it is the scale "pulse" left behind; "slide" must neither reset it nor
  // let the old loop go on changing it.
  const double scale = table->scaleX();
  frames(7);
  EXPECT_EQ(table->scaleX(), scale);
  EXPECT_NEAR(table->position().x, 7 * 16, 1e-9);
}

TEST_F(KitchenTimeline, PauseAtFrameHoldsThatPoseUntilTheNextPlay) {
  timeline->pauseAtFrame(0);  // no clip played yet: the first clip's frame
  EXPECT_EQ(table->position(), (Vec2{0, 200}));
  frames(30);
  EXPECT_EQ(table->position(), (Vec2{0, 200}));
  EXPECT_TRUE(timeline->paused());
  timeline->play("slide", false);
  timeline->pauseAtFrame(15);
  EXPECT_NEAR(table->position().x, 240, 1e-9);
  // Ten frames of a running clip would have taken the table from 240 to 400.
  frames(10);
  EXPECT_NEAR(table->position().x, 240, 1e-9);
  timeline->play("slide", false);
  frames(30);
  EXPECT_EQ(table->position(), (Vec2{480, 200}));
}

TEST_F(KitchenTimeline, PlaysAndPausesReachTheTraceWithFileAndRunningNode) {
  timeline->pauseAtFrame(0);
  timeline->play("pulse", true);
  timeline->play("slide", false);
  const auto clips = engine.events("clip");
  ASSERT_EQ(clips.size(), 2u);
  // Compared from the "ev" key on, which leaves out whatever the event writes before it.
  EXPECT_EQ(clips[0].toJson().substr(clips[0].toJson().find("\"ev\"")),
            R"("ev":"clip","timeline":"kitchen.csb","node":"kitchen","clip":"pulse","loop":true})");
  EXPECT_EQ(clips[1].text("clip"), "slide");
  EXPECT_EQ(std::get<bool>(*clips[1].field("loop")), false);
  const auto pauses = engine.events("pause");
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0].text("timeline"), "kitchen.csb");
  EXPECT_EQ(pauses[0].text("node"), "kitchen");
  EXPECT_EQ(std::get<std::int64_t>(*pauses[0].field("frame")), 0);
}

// Each faulty clip is played twice to show that its message is logged once. An unknown clip leaves
// no clip event, while one with a missing node still applies its other tracks, here the table's
// opacity.
TEST_F(KitchenTimeline, MissingClipOrTrackNodeLogsOnceAndTheRestStillPlays) {
  timeline->play("stir", true);
  timeline->play("stir", false);
  EXPECT_TRUE(engine.events("clip").empty());
  timeline->play("ghost", false);
  timeline->play("ghost", false);
  EXPECT_EQ(table->opacity(), 10);
  EXPECT_EQ(logs(),
            (std::vector<std::string>{
                "timeline kitchen.csb: no clip 'stir'",
                "timeline kitchen.csb: no node 'chimney' below 'kitchen' for clip 'ghost'"}));
}

TEST_F(KitchenTimeline, TimelineHeldPastItsNodeIsHarmless) {
  timeline->play("pulse", true);
  // Shutting the stage down and dropping both references leaves the timeline as the one object the
  // test still uses; the play after it is still traced, with an empty node name.
  engine->stage().shutDown();
  scene = nullptr;
  root = nullptr;
  timeline->play("slide", false);
  timeline->pauseAtFrame(3);
  EXPECT_EQ(engine.events("clip").back().text("node"), "");
}

TEST_F(KitchenTimeline, StoppedWithItsNodesActionsItMovesNothingMore) {
  timeline->play("pulse", true);
  frames(3);
  const double scale = table->scaleX();
  // The timeline advances as an action of the root, so stopping the root's actions stops the clip
  // too, at the pose of its third frame.
  root->stopAllActions();
  frames(3);
  EXPECT_EQ(table->scaleX(), scale);
}

}  // namespace
