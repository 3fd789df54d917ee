// The cooking-scene frame on a fixture dish with a three-step chain.
#include <gtest/gtest.h>

#include <fstream>

#include "app/SettingsKeys.hpp"
#include "cooking/DishScene.hpp"
#include "engine/context/Engine.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using namespace cooking;
using testing_support::TestEngine;
using testing_support::Timed;

// The smallest dish that still takes the whole path of the frame: popup, three chained steps and
// finish. The button in the fourth place is a parameter, so the same dish serves the rate-us and
// the photo tests.
class FixtureDish : public DishScene {
 public:
  explicit FixtureDish(const char* fourth = kRateUsButton)
      : DishScene({"fixtureDish.csb",
                   fourth,
                   1,
                   "FixtureNext",
                   "fixture",
                   2.5,
                   "sounds/speaking/9.mp3",
                   {{"cook", "fixtureCook.csb", {1, 1, 1, 1, 1, 1}}}}) {}
  static engine::Ref<FixtureDish> create(const char* fourth = kRateUsButton) {
    return engine::createInitialised<FixtureDish>(fourth);
  }

 protected:
  // Each step lists what happens on the tap and then what follows. The after() delays add up: step
  // 1 closes the popup sound at 1.5 s and enables step 2 at 1.5 + 0.5 = 2 s. The custom action in
  // step 3 keeps a bare this, so the table must not outlive the dish.
  StepTable stepTable() override {
    return {
        {1,
         at("pan"),
         {sound("a.mp3"), main("panW")},
         {after(1.5, {popClose()}), after(0.5, {enable(2), mainLoop("eggAni")})}},
        {2,
         at("egg"),
         {main("eggW"), soundLoop("b.mp3")},
         {after(2, {stopSounds(), celebrate(), main("ovenAni")}),
          after(1, {enable(3), mainLoop("ovenAni")})}},
        {3, at("oven"), {main("ovenW")}, {after(1.33, {custom([this] { finishDish(); })})}},
    };
  }
  void startCooking() override {
    // Only step 1 is switched on here; steps 2 and 3 are enabled by the sequences of the steps
    // before them.
    steps().setEnabled(1, true);
    playClip("main", "panAni", true);
  }
};

namespace {

// The engine is declared before the dish, so the dish is released first, while the engine it runs
// in still exists.
struct Frame : ::testing::Test {
  // A lambda called on the spot fills in the options, since the engine needs them when it is
  // constructed and a member can't be adjusted before that.
  TestEngine engine{[] {
    TestEngine::Options o;
    o.assets = PANFABLE_TEST_DATA_DIR;
    o.frame = {1920, 1280};
    return o;
  }()};
  engine::Ref<FixtureDish> dish;

  void SetUp() override { start(kRateUsButton); }
  // Kept apart from SetUp so that a derived fixture can prepare settings first and choose another
  // button.
  void start(const char* fourth) {
    // The folder has to be known before the dish is created, because creating it loads
    // fixtureDish.csb by its bare name.
    engine->files().addSearchFolder("scenes");
    // Registers empty scenes under the two names the dish can leave for, so that home and next
    // have somewhere to go.
    for (const char* name : {"GamePlaySceneSelection", "FixtureNext"})
      engine->scenes().add(name, [] { return engine::Scene::holding(engine::Layer::create()); });
    dish = FixtureDish::create(fourth);
    engine->stage().runFirst(engine::Scene::holding(dish));
  }
  std::vector<Timed> lines() { return testing_support::timedLines(engine.events()); }
  // Measured at the moment of the call in world coordinates, so a tap still hits a node that has
  // been moved or animated.
  engine::Vec2 centreOf(const char* name) {
    return dish->layoutRoot()->childByName(name)->worldBoundingBox().center();
  }
};

TEST_F(Frame, StartPopupThenTheChainWithItsExactTimings) {
  const std::string missing =
      testing_support::missingLines(lines(), 0,
                                    {{0, "visible fixture true"},
                                     {0, "sound sounds/pop_up_open.mp3"},
                                     {0, "clip fixtureDish.csb startPopUpCome"},
                                     {0, "clip fixtureCook.csb breathing"},
                                     {0, "particle particles/click.plist stop"}});
  EXPECT_EQ(missing, "");

  engine.run(3.4);
  engine.tap(centreOf("pan"));  // early: step 1 is not enabled before 3.5 s
  // The early tap must have had no effect at all, and step 1 would have given itself away by its
  // first sound.
  for (const auto& e : engine.events("sound")) EXPECT_NE(e.text("file"), "a.mp3");
  // 3.4 + 0.1 brings the clock to 3.5 s, the moment the first step is enabled and its looping hint
  // starts.
  engine.run(0.1);
  EXPECT_EQ(testing_support::missingLines(lines(), 0,
                                          {{0.5, "sound sounds/speaking/9.mp3"},
                                           {1, "clip fixtureCook.csb ani1"},
                                           {3, "sound sounds/pop_up_close.mp3"},
                                           {3, "clip fixtureDish.csb startPopUpBack"},
                                           {3.5, "clip fixtureDish.csb panAni loop"}}),
            "");

  // Taken before the tap so that the offsets checked later count from it; the same is done for the
  // other two steps.
  const double tap1 = engine->stage().now();
  engine.tap(centreOf("pan"));
  // Just past the 2 s at which step 2 is enabled. The waits after the next two taps likewise end
  // shortly after their sequences do, at 3 s and 1.33 s.
  engine.run(2.1);
  const double tap2 = engine->stage().now();
  engine.tap(centreOf("egg"));
  engine.run(3.1);
  const double tap3 = engine->stage().now();
  engine.tap(centreOf("oven"));
  engine.run(1.5);
  // The log is read once at the end, then checked from each of the three tap times in turn.
  const auto all = lines();
  EXPECT_EQ(testing_support::missingLines(all, tap1,
                                          {{0, "sound a.mp3"},
                                           {0, "clip fixtureDish.csb panW"},
                                           {1.5, "sound sounds/pop_up_close.mp3"},
                                           {2, "clip fixtureDish.csb eggAni loop"}}),
            "");
  EXPECT_EQ(testing_support::missingLines(all, tap2,
                                          {{0, "clip fixtureDish.csb eggW"},
                                           {0, "sound b.mp3 loop"},
                                           {2, "stopSounds"},
                                           {2, "sound sounds/completion.mp3"},
                                           {2, "particle misc/particles/explosion__.plist reset"},
                                           {3, "clip fixtureDish.csb ovenAni loop"}}),
            "");
  EXPECT_EQ(testing_support::missingLines(
                all, tap3,
                {{0, "clip fixtureDish.csb ovenW"}, {1.33, "sound sounds/when-finalized.mp3"}}),
            "");
  EXPECT_TRUE(dish->finished());
}

TEST_F(Frame, TouchesCarryTheClickParticleAndTheLogLine) {
  engine.tap({300, 500});
  // The explicit empty argument replaces the default that lines() relies on, so that the log line
  // can be checked as well. Its coordinates carry six decimals, as %f prints them.
  EXPECT_EQ(testing_support::missingLines(
                testing_support::timedLines(engine.events(), {}), 0,
                {{0, "particle particles/click.plist reset"},
                 {0, "particle particles/moveParticle.plist reset"},
                 {0, "log touchLoactionX 300.000000 \n touchLocationY 500.000000 \n"}}),
            "");
}

TEST_F(Frame, HomeStopsPendingSequencesAndLeavesForTheSelection) {
  engine.run(3.5);
  engine.tap(centreOf("pan"));
  // Half a second into step 1, whose popup sound is still 1 s away and whose hint for step 2 is
  // 1.5 s away.
  engine.run(0.5);
  engine.tap({926.59, 595.45});
  const double left = engine->stage().now();
  // Long enough for both pending effects to come due, so their absence means that they were
  // cancelled.
  engine.run(3);
  EXPECT_FALSE(dish->steps().isEnabled(2));
  bool sawScene = false;
  for (const auto& e : engine.events()) {
    // Earlier events are skipped because the start popup has rightly played the same closing sound
    // at 3 s.
    if (e.t <= left) continue;
    EXPECT_NE(testing_support::brief(e), "clip fixtureDish.csb eggAni loop");
    EXPECT_NE(testing_support::brief(e), "sound sounds/pop_up_close.mp3");
    // The registered selection scene holds a bare layer, so a layer becoming ready after the tap
    // shows that the change of scene went through.
    sawScene = sawScene || testing_support::brief(e) == "ready engine::Layer";
  }
  EXPECT_EQ(testing_support::missingLines(lines(), left,
                                          {{0, "stopSounds"}, {0, "sound sounds/selection.mp3"}}),
            "");
  EXPECT_TRUE(sawScene);
}

TEST_F(Frame, NextWritesTheLevelAndLeavesForTheNextDish) {
  engine.tap({926.59, 531.36});
  EXPECT_EQ(testing_support::missingLines(lines(), 0, {{0, "set cLevel 3"}}), "");
  EXPECT_EQ(engine.events("scene").back().text("name"), "engine::Layer");
}

TEST_F(Frame, OverlayKeyAndClosedGateRefuseEveryTouch) {
  engine->settings().setBool(kTouchStateParentScene, true);
  engine.tap({926.59, 595.45});
  // The first lock is lifted before the second is set, so that each refuses a touch on its own.
  engine->settings().setBool(kTouchStateParentScene, false);
  engine->settings().setBool(kTouchState, false);
  engine.tap({926.59, 595.45});
  // An accepted touch resets the click and move particles, so a count that stays at the four entry
  // events shows that neither tap got through.
  EXPECT_TRUE(engine.events("particle").size() == 4u) << "only the four stops of the entry";
  EXPECT_EQ(engine.events("scene").size(), 1u);
}

TEST_F(Frame, RateUsOpensTheStorePageAndTheTouchGoesOn) {
  // Waits until step 1 is enabled; otherwise the pan would ignore the shared touch.
  engine.run(3.5);
  // Move the pan under the rate-us button: one touch hits both.
  dish->layoutRoot()->childByName("pan")->setPosition({926.59, 403.5});
  engine.tap({926.59, 403.5});
  // The step's own sound a.mp3 at the same instant proves that the button didn't swallow the
  // touch.
  EXPECT_EQ(testing_support::missingLines(
                lines(), engine->stage().now(),
                {{0, "sound sounds/selection.mp3"},
                 {0, "url https://play.google.com/store/apps/details?id=com.Quillmoor.Panfable"},
                 {0, "sound a.mp3"}}),
            "");
}

// SetUp deliberately doesn't call the one in Frame, which would start a dish with the rate-us
// button before the banner settings are stored.
struct Photo : Frame {
  void SetUp() override {
    // The banner has been reported: the scene is squeezed under it.
    engine->settings().setBool(kScaleY, true);
    engine->settings().setInt(kAdData, 128);
    start(kCaptureButton);
  }
};

TEST_F(Photo, WritesThePictureShowsTheThumbnailRestoresAndSendsSavePhoto) {
  // Remembers the squeezed scale so that the restored one can be compared exactly; the check below
  // makes sure there was something to restore.
  const double squeezed = dish->scaleY();
  ASSERT_LT(squeezed, 1.0);
  // The squeeze moves the button on the screen, so its place in the dish is converted to world
  // coordinates before tapping.
  engine.tap(dish->toWorldSpace({926.59, 403.5}));
  // For the picture the dish goes back to full height within the tap itself, and touches stay
  // refused until the capture is over.
  EXPECT_EQ(dish->scaleY(), 1.0);
  EXPECT_FALSE(dish->isSceneTouchEnable());
  engine.run(0.2);
  EXPECT_TRUE(std::filesystem::exists(engine.writable() / "GalleryImageName.png"));
  EXPECT_TRUE(dish->isSceneTouchEnable());
  EXPECT_DOUBLE_EQ(dish->scaleY(), squeezed);
  engine.run(3);
  // The time the capture ended, from which the delay of the savePhoto message is measured.
  const double shot = engine.events("captured").front().t;
  // The visible lines have two spaces because the name that normally stands between them is blank.
  // The captured line follows one frame, 0.0333 s, after the request.
  EXPECT_EQ(testing_support::missingLines(lines(), 0,
                                          {{0, "sound sounds/Camera.mp3"},
                                           {0, "capture GalleryImageName.png"},
                                           {0, "visible  false"},
                                           {0.0333, "captured true"},
                                           {0.0333, "visible  true"}}),
            "");
  const auto saves = engine.events("bridge");
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.back().text("msg"), R"({"calling_method_name":"savePhoto"})");
  // The host hears of the photo 2.7 s after the capture, about 2.73 s after the tap, which the 0.2
  // + 3 s run above covers.
  EXPECT_NEAR(saves.back().t - shot, 2.7, 1e-6);
  EXPECT_EQ(engine.events("captured").back().text("path"),
            (engine.writable() / "GalleryImageName.png").string());
}

TEST_F(Photo, FailedCaptureOnlyRestores) {
  // A folder where the picture should go makes the write fail.
  std::filesystem::create_directory(engine.writable() / "GalleryImageName.png");
  engine.tap(dish->toWorldSpace({926.59, 403.5}));
  // Runs beyond the 2.73 s at which a successful capture would have sent savePhoto, so silence
  // here means that the message was never scheduled.
  engine.run(3.5);
  EXPECT_TRUE(dish->isSceneTouchEnable());
  EXPECT_LT(dish->scaleY(), 1.0);
  for (const auto& e : engine.events("bridge"))
    EXPECT_EQ(e.text("msg").find("savePhoto"), std::string::npos);
  EXPECT_FALSE(std::get<bool>(*engine.events("captured").back().field("ok")));
}

TEST_F(Photo, OnAFullDiskTheLastPhotoStaysAndNothingGoesToTheHost) {
  const std::filesystem::path photo = engine.writable() / "GalleryImageName.png";
  // The temporary stream closes at the end of this statement, so the old photo is fully on disk
  // before the capture starts.
  std::ofstream(photo) << "the last photo";
  {
    // The limit lasts only for this block, so the checks after it run without it. The 14
    // characters of the old photo fit under 64 bytes, while the new picture must not.
    testing_support::FileSizeLimit full(64);
    engine.tap(dish->toWorldSpace({926.59, 403.5}));
    engine.run(3.5);
  }
  EXPECT_TRUE(dish->isSceneTouchEnable());
  for (const auto& e : engine.events("bridge"))
    EXPECT_EQ(e.text("msg").find("savePhoto"), std::string::npos);
  EXPECT_FALSE(std::get<bool>(*engine.events("captured").back().field("ok")));
  std::ifstream in(photo);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "the last photo");
  // A failed write must leave neither a damaged photo nor a half-written .part file beside it.
  EXPECT_FALSE(std::filesystem::exists(photo.string() + ".part"));
}

}  // namespace
