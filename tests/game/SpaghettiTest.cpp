// The spaghetti under the runner: its 13 steps against its table with the banner scaling on,
// the grid taken in order where it stands, the closed-up column, car, bird and characters.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "DishPlay.hpp"
#include "app/StoreAddresses.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"

using dish_play::DishPlay;
using namespace dish_play;
using dish_play::Row;
using testing_support::SimRun;

namespace {

// Called with a clip name, `main` gives the trace line of a clip of spaghetti.csb played once;
// `main.loop` gives that of a looping one. Both the table and the popup check below build their
// expected lines from it.
const dish_play::ClipLines main{"spaghetti.csb"};
const std::string kPick = "sounds/item-Pick.mp3";
const std::string kSalt = "sounds/pastaMaker/salt.mp3";
// Expected at two points: when the scene is entered and in the last beat of step 13.
const std::string kInterstitialRequest =
    R"(bridge {"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";

// A row holds the step number, the target to tap and the beats that follow. A beat's number is the
// wait since the beat before it, not since the tap: in step 1 the waits 0, 2.5, 0.17, 1 and 1 put
// "enable 2" 4.67 s after the tap. Rows 1 to 12 end by enabling the next row's step, so they can
// only be played in this order; row 13 enables nothing and ends on the levelUp clip.
std::vector<Row> spaghettiRows() {
  return {
      {1,
       "waterBottle",
       {{0, {main("waterBottleW"), soundLoop("sounds/pastaMaker/pouring.mp3")}},
        {2.5, {kStop, kPopClose}},
        {0.17, {kPopOpen, main("spaghettiPlateCome")}},
        {1, {kPopOpen, main("spaghettiMachineCome")}},
        {1, {"enable 2", main.loop("spaghettiMachineAni")}}}},
      {2,
       "spaghettiMachine",
       {{0, {main("spaghettiMachineW"), soundLoop("sounds/otherSounds/cut.mp3")}},
        {2, {kStop}},
        {0.17, {"enable 3", main.loop("spaghettiInBowlAni")}}}},
      {3,
       "spaghettiPlate",
       {{0, {main("spaghettiInBowlW"), sound("sounds/pastaMaker/put_in_plate.mp3")}},
        {2, {kPopOpen, main("spoonCome")}},
        {1, {"enable 4", main.loop("spoonAni")}}}},
      {4,
       "spoon",
       {{0, {soundLoop("sounds/pastaMaker/spoon_enter.mp3"), main("spoonW")}},
        {4, {kStop, "celebrate", kPopOpen, main("itemsCome")}},
        {1, {"enable 5", main.loop("item0Ani")}}}},
      {5,
       "grid/0",
       {{0, {sound(kPick), main("item0W")}}, {1.17, {"enable 6", main.loop("item1Ani")}}}},
      {6,
       "grid/1",
       {{0, {sound(kPick), main("item1W")}}, {1.17, {"enable 7", main.loop("item2Ani")}}}},
      {7,
       "grid/2",
       {{0, {sound(kPick), main("item2W")}}, {1.17, {"enable 8", main.loop("item3Ani")}}}},
      {8,
       "grid/3",
       {{0, {sound(kPick), main("item3W")}}, {1.17, {"enable 9", main.loop("item4Ani")}}}},
      {9,
       "grid/4",
       {{0, {sound(kPick), main("item4W")}}, {1.17, {"enable 10", main.loop("item5Ani")}}}},
      {10,
       "grid/5",
       {{0, {sound(kPick), main("item5W")}},
        {1.17, {kPopClose, main("gridBack"), "celebrate"}},
        {1, {"enable 11", main.loop("saltAni")}}}},
      {11,
       "salt",
       {{0, {main("saltW"), soundLoop(kSalt)}},
        {3.67, {kStop, "celebrate", kPopClose, "enable 12", main.loop("blackPepperAni")}}}},
      {12,
       "blackPepper",
       {{0, {main("blackPepperW"), soundLoop(kSalt)}},
        {4.5, {kStop, kPopOpen, "celebrate", main("ketchapCome")}},
        {1, {"enable 13", main.loop("ketchapAni")}}}},
      {13,
       "ketchapBottle",
       {{0, {main("ketchapW"), soundLoop("sounds/pastaMaker/add_sauce.mp3")}},
        {2.5, {kStop, "celebrate"}},
        {1, {kPopOpen, main("characterCome")}},
        {2.25,
         {kInterstitialRequest, sound("sounds/when-finalized.mp3"), "clip levelUp.csb ani2"}}}},
  };
}

// The time of the first event that reads `line`; a negative time when there is none.
double timeOf(const SimRun& run, const std::string& line) {
  // The whole line must match, and the first match wins, so a later repeat of the same line is
  // never reported.
  for (const auto& l : testing_support::timedLines(run.events()))
    if (l.what == line) return l.t;
  // Events are timed from 0 upwards, so callers can test for `>= 0` to learn whether the line has
  // come at all.
  return -1;
}

// These timelines follow their own clock and not the player's taps. The first test hands them to
// DishPlay for that reason; the second passes an empty set and checks their times itself.
const std::set<std::string> kBackground = {"spaghettiChef.csb", "spaghettiBoy.csb",
                                           "spaghettiGirl.csb", "car.csb", "bird.csb"};

TEST(Spaghetti, PlaysItsTableWithTheBannerOnToTheGameEnd) {
  // The banner's height arrives while the hot dog runs; its next button leads here, and the
  // spaghetti enters squeezed by 64 of 640 pixels.
  SimRun run("GamePlaySceneHotDog");
  // The height travels as text inside the message, and it must arrive before the tap below, since
  // the spaghetti scene is to be squeezed from its first moment.
  run.script(
      R"(host {"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"64"}})");
  run.script("tap 926.59 531.36");
  // Two zero points are used from here on: `entered`, when the scene is named in the trace, and
  // `ready`, when it reports that it can play. The entry lines are measured from the first, the
  // popup lines from the second.
  const double entered = timeOf(run, "scene GamePlaySceneSpaghetti");
  // Stops at the -1 of a scene that never came, which would otherwise serve as the base time of
  // the checks below.
  ASSERT_GE(entered, 0);
  ASSERT_TRUE(run.waitUntil([&] { return timeOf(run, "ready GamePlaySceneSpaghetti") >= 0; }, 1));
  const double ready = run.now();
  DishPlay play{run, kBackground};
  // (640 - 64) / 640 = 0.9.
  EXPECT_DOUBLE_EQ(play.dish().scaleY(), 0.9);
  // With the anchor in the corner at the origin, the scaling leaves the bottom edge where it is
  // and takes the 64 pixels off the top.
  EXPECT_EQ(play.dish().anchor(), (engine::Vec2{0, 0}));

  // Where the first grid item lies before the grid comes in.
  engine::Node* grid = play.dish().layoutRoot()->childByName("grid");
  // Taken in world coordinates, so the squeeze is already in it and the point can be tapped as it
  // stands. It has to be read now, because "itemsCome" moves the grid at the end of step 4.
  const engine::Vec2 before = grid->childByName("0")->worldBoundingBox().center();

  ASSERT_TRUE(play.waitForStep(1));
  const auto lines = testing_support::timedLines(run.events());
  EXPECT_EQ(testing_support::missingLines(lines, entered,
                                          {{0, "set cLevel 3"},
                                           {0, "bridge {\"calling_method_name\":\"showAd\"}"},
                                           {0, kInterstitialRequest}}),
            "");
  // The offsets here count from `ready` and are not waits between beats: the popup leaves at 3 s,
  // the bottle comes at 3.5 s and its idle loop starts at 4.5 s.
  EXPECT_EQ(testing_support::missingLines(lines, ready,
                                          {{0, "visible spaghetti true"},
                                           {0, kPopOpen},
                                           {0, main("startPopUpCome")},
                                           {0.5, sound("sounds/speaking/6.mp3")},
                                           {3, kPopClose},
                                           {3, main("startPopUpBack")},
                                           {3.5, kPopOpen},
                                           {3.5, main("waterBottleCome")},
                                           {4.5, main.loop("waterBottleAni")}}),
            "");
  // The clock still stands where the wait for step 1 ended, so this pins the enabling to the first
  // frame at or after 4.5 s, neither earlier nor a frame later.
  EXPECT_NEAR(run.now(), testing_support::frameAtOrAfter(ready + 4.5), 1e-6);

  for (const Row& row : spaghettiRows()) {
    // Only at step 5 is the grid in place with none of its items taken, so both wrong taps are
    // tried here, before the row itself is played.
    if (row.step == 5) {
      ASSERT_TRUE(play.waitForStep(5));
      // Cell 3 belongs to step 8, whose flag is still down.
      play.tapAndExpectNothing("grid/3");  // out of order
      std::ostringstream point;
      point << before.x << " " << before.y;
      play.tapAndExpectNothing(point.str());  // the grid has moved on from there
    }
    // Plays the tap and checks the beats of the row, which leaves the next row's step enabled.
    play.play(row);
    // A fatal assertion inside a helper only returns from that helper. Without this check the loop
    // would go on tapping after a broken step and bury the first failure under later ones.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
  }
  EXPECT_TRUE(play.dish().finished());
  // The six ingredients of the grid, the salt and pepper and the ketchup are on the noodles.
  for (const char* layer :
       {"sauce", "meatballs", "basil", "cheese", "mushroom", "tomato", "seasoning", "ketchup"}) {
    // The names are put together from the list: "sauce" gives noodles/sauceOnNoodles. Six layers
    // come from the grid, "seasoning" and "ketchup" from the bottles.
    const engine::Node* added = engine::findByPath(*play.dish().layoutRoot(),
                                                   std::string("noodles/") + layer + "OnNoodles");
    // Fatal, since the next line reads the node.
    ASSERT_NE(added, nullptr) << layer;
    // 255 is fully opaque, so a layer still fading in would fail too.
    EXPECT_EQ(added->opacity(), 255) << layer;
  }
  // Comparing the number of events catches a reaction of whatever kind, be it a sound, a clip or
  // an enabled step.
  const std::size_t mark = run.events().size();
  run.script("tap salt");
  EXPECT_EQ(run.events().size(), mark) << "a finished dish hears no touch";

  // The game-end panel of dish 5 starts the spaghetti again.
  run.wait(1.2);
  // The panel is reached by its path from the scene, and the scene line must carry the present
  // time: the restart follows the tap at once, without a wait.
  run.script("tap black/gameDone/refresh");
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(run.eventsSince(run.now())),
                                          run.now(), {{0, "scene GamePlaySceneSpaghetti"}}),
            "");
  // Asked last, after the whole dish has been played. Comparing with an empty list instead of
  // testing for emptiness makes a failure print the names.
  EXPECT_EQ(play.missingNames(), std::vector<std::string>{});
}

// The scene is started directly here, so its times are plain run times from 0. No step is played;
// the test only lets the clock run and looks at what moves by itself.
TEST(Spaghetti, CarBirdAndCharactersGoRoundAndTheColumnClosesUp) {
  SimRun run("GamePlaySceneSpaghetti");
  DishPlay play{run, {}};
  engine::Node* root = play.dish().layoutRoot();
  engine::Node* car = root->childByName("car");
  engine::Node* bird = root->childByName("bird");
  // Waits for an absolute time, not for a span, so the calls must come in rising order. The 1e-6
  // allows for the rounding of summed frames, which could leave the clock a hair short of `t` and
  // cost one more frame.
  auto at = [&](double t) { run.waitUntil([&] { return run.now() >= t - 1e-6; }, 60); };

  at(1);  // the rate-us button sits where the sound button would stand in the other dishes
  // Tapped by its coordinates, because the place in the column is what matters: the same button
  // elsewhere would not answer here.
  play.tapAndExpect("926.59 467.27",
                    {{0, {sound("sounds/selection.mp3"), "url " + store::appDetailsPage()}}});
  at(6.5);
  // Halfway along the straight line from (-187.12, 417.99) to (1080, 477.99), which is (446.44,
  // 447.99). The car is moving, so the tolerance is wider than for the resting positions below.
  EXPECT_NEAR(car->position().x, (-187.12 + 1080) / 2, 0.01);
  EXPECT_NEAR(car->position().y, (417.99 + 477.99) / 2, 0.01);
  at(10.5);
  // By 10.5 s the bird is at this exact place, half a second before its clip is played again at 11
  // s.
  EXPECT_NEAR(bird->position().x, 711.77, 1e-9);
  EXPECT_NEAR(bird->position().y, 535.91, 1e-9);
  at(13.5);
  // The car is back at the left end of its line, ready for another round.
  EXPECT_NEAR(car->position().x, -187.12, 1e-9);
  EXPECT_NEAR(car->position().y, 417.99, 1e-9);
  at(16);

  // Checked only after 16 s, when the latest line, the girl's at 15.66 s, has been written. Each
  // character comes back to "breathing" at its own time, the chef at 12.33 s, the boy at 12.83 s
  // and the girl at 15.66 s, so the three drift apart from round to round.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(run.events()), 0,
                                          {{0, "clip car.csb ani1 loop"},
                                           {0, "clip bird.csb ani1"},
                                           {11, "clip bird.csb ani1"},
                                           {0, "clip spaghettiChef.csb breathing"},
                                           {2.33, "clip spaghettiChef.csb ani1"},
                                           {4.33, "clip spaghettiChef.csb ani2"},
                                           {12.33, "clip spaghettiChef.csb breathing"},
                                           {0, "clip spaghettiBoy.csb breathing"},
                                           {2.33, "clip spaghettiBoy.csb ani1"},
                                           {4.83, "clip spaghettiBoy.csb ani2"},
                                           {6.83, "clip spaghettiBoy.csb ani3"},
                                           {12.83, "clip spaghettiBoy.csb breathing"},
                                           {0, "clip spaghettiGirl.csb breathing"},
                                           {3.33, "clip spaghettiGirl.csb ani1"},
                                           {7.66, "clip spaghettiGirl.csb ani2"},
                                           {9.66, "clip spaghettiGirl.csb ani3"},
                                           {15.66, "clip spaghettiGirl.csb breathing"}}),
            "");
}

}  // namespace
