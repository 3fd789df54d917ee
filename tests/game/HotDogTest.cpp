// The hot dog under the runner: its 37 steps against its table, both ways through the rating
// popup, the shared targets, the rate-us button and the interstitial exception at entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "DishPlay.hpp"
#include "app/StoreAddresses.hpp"
#include "cooking/hotdog/GamePlaySceneHotDog.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "support/TestEngine.hpp"

using dish_play::Beat;
using dish_play::DishPlay;
using namespace dish_play;
using dish_play::Row;
using testing_support::SimRun;

namespace {

// Holds the hot dog's step table as rows and plays it through DishPlay. beforeRating leads up to
// the rating popup and toppingsAndSauces goes on after it; the last step, 37, stands in no table
// because the first test taps it in a special way. HotDogPlay joins a run with its player, and its
// playToRating is the common way in for the three tests that answer the popup. The last test plays
// no step and watches the timelines behind the cooking instead.
const dish_play::ClipLines main{"hotDog.csb"};
const std::string kCutting = "sounds/cutting.mp3";
const std::string kDragged = "sounds/item-dragged.mp3";
const std::string kFreezing = "sounds/icecreamMaker/freezing.mp3";
const std::string kBin = "sounds/kitchen/item_in_bin.mp3";
const std::string kFry = "sounds/otherSounds/fry.mp3";
const std::string kDone = "sounds/otherSounds/done.mp3";
const std::string kPick = "sounds/item-Pick.mp3";
const std::string kKetchup = "sounds/pizza/add_ketchup.mp3";
const std::string kApply = "sounds/decoration-apply.mp3";

// Steps 1 to 25, up to the rating popup.
std::vector<Row> beforeRating() {
  // Rows must stand in step order, since the last beat of a row enables the step that the next row
  // waits for. Row 1 has waits of 0, 1.5 and 0.5, so step 2 comes on 2 seconds after the tap, and
  // changing one wait moves the later beats of that row. Lines within a beat are ordered as well:
  // row 13 starts its sound before its clip, row 12 the other way round. Row 25 enables nothing
  // and ends with the popup's clip.
  return {
      {1,
       "knife",
       {{0, {main("knifeW1"), sound(kCutting)}},
        {1.5, {kPopClose}},
        {0.5, {kStop, "enable 2", main.loop("tomatoInPlateAni")}}}},
      {2,
       "2",
       {{0, {main("tomatoInPlateW"), sound(kDragged)}},
        {1.5, {main("cucumberCome")}},
        {1, {"enable 3", main.loop("knife2Ani")}}}},
      {3,
       "knife",
       {{0, {main("knifeW2"), soundLoop(kCutting)}},
        {7, {kPopClose}},
        {0.67, {kStop, "enable 4", main.loop("cucumberPlateAni")}}}},
      {4,
       "cucumberPiece",
       {{0, {main("cucumberInPlateW"), sound(kDragged)}},
        {1.93, {kPopOpen, main("toasterCome")}},
        {1, {"enable 5", main.loop("toastAni")}}}},
      {5,
       "toastPlate",
       {{0, {main("toastW"), soundLoop("sounds/pastaMaker/roller_rub.mp3")}},
        {5, {kStop, kPopClose, main("friesMachineCome")}},
        {1, {"enable 6", main.loop("friesAni1")}}}},
      {6,
       "potato",
       {{0, {main("friesW1"), soundLoop(kFreezing)}},
        {2, {kStop, "enable 7", main.loop("friesPlate1")}}}},
      {7,
       "friesMRect",
       {{0, {main("friesPlateW1"), sound(kBin)}}, {1, {"enable 8", main.loop("friesAni2")}}}},
      {8,
       "potato",
       {{0, {main("friesW2"), soundLoop(kFreezing)}},
        {2, {kStop, "enable 9", main.loop("friesPlate2")}}}},
      {9,
       "friesMRect",
       {{0, {main("friesPlateW2"), sound(kBin)}}, {1, {"enable 10", main.loop("friesAni3")}}}},
      {10,
       "potato",
       {{0, {main("friesW3"), soundLoop(kFreezing)}},
        {2, {kStop, "enable 11", main.loop("friesPlate3")}}}},
      {11,
       "friesMRect",
       {{0, {main("friesPlateW3"), sound(kBin)}},
        {1, {kPopOpen, main("oilFriMachineCome")}},
        {1.33, {"enable 12", main.loop("friesInElectriMachine1Ani")}}}},
      {12,
       "friesPlate",
       {{0, {main("friesInElectriMachine1W"), soundLoop(kFry)}},
        {4.17, {kStop, kPopClose, "enable 13", main.loop("friesInElectriMachine2Ani")}}}},
      {13,
       "friesPlate",
       {{0, {soundLoop(kFry), main("friesInElectriMachine2W")}},
        {4.5, {kStop, kPopClose, "enable 14", main.loop("friesInElectriMachine3Ani")}}}},
      {14,
       "friesPlate",
       {{0, {main("friesInElectriMachine3W"), soundLoop(kFry)}},
        {4.25, {kStop}},
        {0.75, {kPopClose, "celebrate", main("hotDogStoveCome")}},
        {1, {"enable 15", main.loop("hotDogAni1")}}}},
      {15,
       "hotDog1",
       {{0, {main("hotDogW1"), sound(kDone)}}, {1, {"enable 16", main.loop("hotDogAni2")}}}},
      {16,
       "hotDog2",
       {{0, {main("hotDogW2"), sound(kDone)}}, {1, {"enable 17", main.loop("hotDogAni3")}}}},
      {17,
       "hotDog3",
       {{0, {main("hotDogW3"), sound(kDone)}}, {1, {"enable 18", main.loop("hotDogAni4")}}}},
      {18,
       "hotDog4",
       {{0, {main("hotDogW4"), sound(kDone)}}, {1, {"enable 19", main.loop("hotDogAni5")}}}},
      {19,
       "hotDog5",
       {{0, {main("hotDogW5"), sound(kDone)}},
        {1, {soundLoop("sounds/otherSounds/grill.mp3"), main("hotDogBaking")}},
        {3.83, {kStop, main("hotPickerCome")}},
        {1, {"enable 20", main.loop("hotPickerAni1")}}}},
      {20,
       "hotDogPicker1",
       {{0, {main("hotpikerW1"), sound(kPick)}}, {2, {"enable 21", main.loop("hotPickerAni2")}}}},
      {21,
       "hotDogPicker1",
       {{0, {main("hotPikerW2"), sound(kPick)}}, {2, {"enable 22", main.loop("hotPickerAni3")}}}},
      {22,
       "hotDogPicker1",
       {{0, {main("hotPikerW3"), sound(kPick)}}, {2, {"enable 23", main.loop("hotPickerAni4")}}}},
      {23,
       "hotDogPicker1",
       {{0, {main("hotPikerW4"), sound(kPick)}}, {2, {"enable 24", main.loop("hotPickerAni5")}}}},
      {24,
       "hotDogPicker1",
       {{0, {main("hotPikerW5"), sound(kPick)}},
        {2, {main("hotDogBack"), kPopClose}},
        {1, {kPopOpen, main("rollingCome")}},
        {1, {"enable 25", main.loop("rollingAni")}}}},
      {25,
       "rollingHotDog",
       {{0, {main("rollingW"), sound(kDone)}},
        {2, {"celebrate", kPopClose, main("rollingBack")}},
        {1, {kPopOpen, main("itemsGridCome")}},
        {1, {"clip rateUs.csb ani1"}}}},
  };
}

// Steps 26 to 36, after the rating popup.
std::vector<Row> toppingsAndSauces() {
  // Step 26 is enabled by the answer given in the popup, not by row 25, so these rows can be
  // played only after one of its buttons was tapped. In row 34 the waits of 0, 1.17, 1, 1 and 1
  // put step 35 at 4.17 seconds. Row 36 enables step 37, which the first test taps by itself.
  return {
      {26,
       "grid/0",
       {{0, {main("item0W"), sound(kDragged)}},
        {1.17, {sound(kApply), main("burgerCome")}},
        {1, {"enable 27", main.loop("item1Ani")}}}},
      {27,
       "grid/1",
       {{0, {main("item1W"), sound(kDragged)}}, {1.17, {"enable 28", main.loop("item2Ani")}}}},
      {28,
       "grid/2",
       {{0, {main("item2W"), sound(kDragged)}}, {1.17, {"enable 29", main.loop("item3Ani")}}}},
      {29,
       "grid/3",
       {{0, {main("item3W"), sound(kDragged)}}, {1.17, {"enable 30", main.loop("item4Ani")}}}},
      {30,
       "grid/4",
       {{0, {main("item4W"), sound(kDragged)}},
        {1.17, {sound(kApply), main("kababCome")}},
        {1.17, {"enable 31", main.loop("item5Ani")}}}},
      {31,
       "grid/5",
       {{0, {main("item5W"), sound(kDragged)}}, {1.17, {"enable 32", main.loop("item6Ani")}}}},
      {32,
       "grid/6",
       {{0, {main("item6W"), sound(kDragged)}}, {1.33, {"enable 33", main.loop("item7Ani")}}}},
      {33,
       "grid/7",
       {{0, {main("item7W"), sound(kDragged)}}, {1.17, {"enable 34", main.loop("item8Ani")}}}},
      {34,
       "grid/8",
       {{0, {main("item8W"), sound(kDragged)}},
        {1.17, {"celebrate", main("gridBack"), kPopClose}},
        {1, {main("saucePlateCome"), kPopOpen}},
        {1, {main("sauce1come"), kPopOpen}},
        {1, {"enable 35", main.loop("sauce1Ani")}}}},
      {35,
       "sauce1",
       {{0, {main("sauce1W"), sound(kKetchup)}},
        {2.33, {main("sauce2come"), kPopOpen}},
        {1, {"enable 36", main.loop("sauce2Ani")}}}},
      {36,
       "sauce2",
       {{0, {main("sauce2W"), sound(kKetchup)}},
        {2.33, {main("sauce3come"), kPopOpen}},
        {1, {"enable 37", main.loop("sauce3Ani")}}}},
  };
}

const std::string kInterstitialRequest =
    R"(bridge {"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";

// "later" plays the popup's closing clip and hides it half a second on, in the same frame that
// enables step 26. The rate-us button hides it at once and enables the step after a full second.
const std::vector<Beat> kToppingsAfterLater = {
    {0, {"clip rateUs.csb ani2"}},
    {0.5, {"visible rateUs false", "enable 26", main.loop("item0Ani")}}};

// Targets that must do nothing while a step is enabled: the shared targets under the other
// steps' flags, a finished target, and the rating popup's buttons before it has come in.
const std::map<int, std::vector<std::string>> kIdleWhileEnabled = {
    {2, {"knife"}},
    {3, {"2"}},
    {7, {"potato"}},
    {8, {"friesMRect"}},
    {13, {"potato", "friesMRect"}},
    {21, {"hotDog1"}},
    {25, {"rateUs/bg/rateUs", "rateUs/bg/later"}},
};

// `run` must stay declared before `play`, because the player is built on a reference to it.
struct HotDogPlay {
  explicit HotDogPlay(runner::SimOptions options = {})
      : run("GamePlaySceneHotDog", std::move(options)) {}

  SimRun run;
  // These timelines run by their own clock and would drop clips into the middle of rows, so the
  // player leaves them out of its comparison.
  DishPlay play{run, {"hotDogChef.csb", "car.csb", "bird.csb"}};

  // A reference cast throws when the running dish is another one, so callers need no null check.
  GamePlaySceneHotDog& hotDog() { return dynamic_cast<GamePlaySceneHotDog&>(play.dish()); }

  // Plays steps 1 to 25 and checks on the way that shared targets answer only under their own
  // flag and that the popup's buttons do nothing while it is away.
  void playToRating() {
    for (const Row& row : beforeRating()) {
      const auto idle = kIdleWhileEnabled.find(row.step);
      if (idle != kIdleWhileEnabled.end()) {
        // The probes have to come while the step is on, or they would show nothing about shared
        // targets. The wait inside play then finds the step already enabled.
        ASSERT_TRUE(play.waitForStep(row.step));
        for (const std::string& target : idle->second) play.tapAndExpectNothing(target);
      }
      play.play(row);
      // A fatal assertion leaves only the function it stands in, so the loop has to ask. Going on
      // would make the following rows wait out their time limit for steps that cannot come. The
      // tests ask again after playToRating for the same reason.
      if (::testing::Test::HasFatalFailure()) return;
    }
    // Row 25 ends with the popup's clip, 4 seconds after its tap, and the popup must count as open
    // in that frame.
    EXPECT_TRUE(hotDog().ratingPopupOpen());
  }
};

TEST(HotDog, PlaysItsTableThroughLaterToTheLevelEnd) {
  HotDogPlay p;
  p.playToRating();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The trace still holds the launch, so it can be checked after 25 steps, with times counted from
  // 0. This is not the whole launch: the chef and bird clips that start at 0 too are looked for in
  // the last test.
  EXPECT_EQ(
      testing_support::missingLines(testing_support::timedLines(p.run.events()), 0,
                                    {{0, "bridge {\"calling_method_name\":\"callUnityAd10\"}"},
                                     {0, "clip car.csb ani1 loop"},
                                     {0, "visible hotDog true"},
                                     {0, kPopOpen},
                                     {0, main("startPopUpCome")},
                                     {0.5, sound("sounds/speaking/5.mp3")},
                                     {3, kPopClose},
                                     {3, main("startPopUpBack")},
                                     {3.5, main.loop("knife1Ani")}}),
      "");

  // Autoplay is offered the popup's two answers, where they stand, and nothing else.
  std::vector<std::string> offered;
  for (const DishScene::Offer& offer : p.hotDog().offers()) {
    offered.push_back(offer.label);
    // The label of an offer doubles as the name of its button, so "later" is looked up as
    // "rateUs/bg/later".
    const engine::Node* button =
        engine::findByPath(*p.play.dish().layoutRoot(), "rateUs/bg/" + offer.label);
    ASSERT_NE(button, nullptr) << offer.label;
    EXPECT_EQ(offer.at, button->worldBoundingBox().center());
  }
  // The order of the offers is part of the check.
  EXPECT_EQ(offered, (std::vector<std::string>{"later", "rateUs"}));

  p.play.tapAndExpect("rateUs/bg/later", kToppingsAfterLater);
  EXPECT_FALSE(p.hotDog().ratingPopupOpen());
  // With the popup gone the two answers are no longer offered, and a single offer is left.
  EXPECT_EQ(p.hotDog().offers().size(), 1u);
  for (const Row& row : toppingsAndSauces()) {
    // Step 26 is already on here, so a tap on the topping of step 29 would show if the order were
    // not kept. Both probes must come before the row is played, since that turns step 26 off.
    if (row.step == 26) {
      p.play.tapAndExpectNothing("grid/3");           // out of order
      p.play.tapAndExpectNothing("rateUs/bg/later");  // the popup has gone
    }
    p.play.play(row);
  }

  // The rate-us button does not end the touch: with the last sauce under it, one tap does both.
  ASSERT_TRUE(p.play.waitForStep(37));
  engine::Node* sauce3 = p.play.dish().steps().targetNode(37);
  // Positions are relative to the parent, so the point is converted from world coordinates first.
  // It must stay the same point as in the tap below.
  sauce3->setPosition(sauce3->parent()->toNodeSpace({926.59, 403.5}));
  // The lines of the button come before those of the sauce, all in the frame of the tap. The
  // completion sound is due twice: within "celebrate" at 2.33 seconds and with the level-up clip
  // at 3.33. No beat enables a step, so the enabled steps must stay as they were right after the
  // tap.
  p.play.tapAndExpect("926.59 403.5",
                      {{0,
                        {sound("sounds/selection.mp3"), "url " + store::appDetailsPage(),
                         main("sauce3W"), sound(kKetchup)}},
                       {2.33, {"celebrate"}},
                       {1,
                        {"bridge {\"calling_method_name\":\"callChartBoostInterAd\"}",
                         sound("sounds/when-finalized.mp3"), sound("sounds/completion.mp3"),
                         "clip levelUp.csb ani1"}}});
  EXPECT_TRUE(p.play.dish().finished());
  // All nine toppings and the three sauces are on the finished hot dog.
  for (const char* layer : {"lettuce", "cheese", "tomato", "onion", "pickle", "pepper", "olive",
                            "mushroom", "corn", "ketchup", "mustard", "mayo"}) {
    const engine::Node* added =
        engine::findByPath(*p.play.dish().layoutRoot(), std::string("bun/") + layer + "OnBun");
    ASSERT_NE(added, nullptr) << layer;
    // Being in the layout is not enough; the layer has to be fully opaque.
    EXPECT_EQ(added->opacity(), 255) << layer;
  }
  // Counts raw events and not effectsFrom, so even a log line set off by the tap would fail the
  // test.
  const std::size_t mark = p.run.events().size();
  p.run.script("tap sauce1");
  EXPECT_EQ(p.run.events().size(), mark) << "a finished dish hears no touch";

  // The popup of dish 4 leads on to the spaghetti once its entrance has played.
  const double shown = p.run.now();
  p.run.wait(1.7);
  p.run.script("tap black/bg/next");
  // Times are counted from the moment after the tap on "next", so the change of scene has to fall
  // at that moment and not during the 1.7 seconds of waiting.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(p.run.eventsSince(shown)),
                                          p.run.now(), {{0, "scene GamePlaySceneSpaghetti"}}),
            "");
  // Comes last so that it covers the log lines of the whole run.
  EXPECT_EQ(p.play.missingNames(), std::vector<std::string>{});
}

TEST(HotDog, RateUsInThePopupOpensTheStoreAndGoesOnAfterOneSecond) {
  // The host reported in an earlier run that an interstitial may be shown.
  const std::filesystem::path writable = testing_support::makeTempFolder();
  runner::SimOptions options;
  // Both runs get the same folder, which is how the second one can know what the host told the
  // first.
  options.writable = writable.string();
  {
    // The inner block ends the earlier run before the next one starts on the same folder.
    SimRun earlier("GamePlaySceneHotDog", options);
    earlier.script(
        R"(host {"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"5"}})");
  }
  {
    HotDogPlay p(options);
    const auto entry = testing_support::timedLines(p.run.events());
    EXPECT_EQ(testing_support::missingLines(entry, 0, {{0, kInterstitialRequest}}), "");
    // The check above reports lines that are absent, so the Unity call, which the interstitial
    // request replaces, has to be ruled out line by line.
    for (const auto& line : entry)
      EXPECT_NE(line.what, "bridge {\"calling_method_name\":\"callUnityAd10\"}");

    p.playToRating();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The store address is due in the frame of the tap, together with the hiding of the popup.
    p.play.tapAndExpect("rateUs/bg/rateUs",
                        {{0, {"visible rateUs false", "url " + store::appDetailsPage()}},
                         {1, {"enable 26", main.loop("item0Ani")}}});
    // Hidden where it stood: its buttons no longer answer.
    p.play.tapAndExpectNothing("rateUs/bg/rateUs");
    // Playing the first row shows that step 26 not only is enabled but also answers.
    p.play.play(toppingsAndSauces().front());
  }
  // The run has ended with its block, so its folder is no longer in use when it is removed.
  std::filesystem::remove_all(writable);
}

TEST(HotDog, BehindTheParentalGateRateUsGoesOnAndOpensTheStoreOnlyOnceTheGateIsHeld) {
  runner::SimOptions options;
  options.parentalGate = true;
  HotDogPlay p(options);
  p.playToRating();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // Taken before the tap, so the search for addresses below covers the tap as well as the hold.
  const std::size_t tapped = p.run.events().size();
  // The comparison allows no extra effect, so leaving the address out of the beats proves that the
  // tap alone does not open the store.
  p.play.tapAndExpect("rateUs/bg/rateUs",
                      {{0, {"visible rateUs false"}}, {1, {"enable 26", main.loop("item0Ani")}}});
  // Holds the gate's button for 3.1 seconds before letting go.
  p.run.script("down gateHold\nwait 3.1\nup 480 300");
  std::vector<std::string> urls;
  const std::vector<engine::TraceEvent> events = p.run.events();
  for (std::size_t i = tapped; i < events.size(); ++i)
    if (events[i].kind == "url") urls.push_back(events[i].text("url"));
  // Exactly one address: opening the store twice would fail just as not opening it would.
  EXPECT_EQ(urls, std::vector<std::string>{store::appDetailsPage()});
  // Step 26 was enabled before the hold and must still answer after it.
  p.play.play(toppingsAndSauces().front());
}

TEST(HotDog, CarBirdAndChefGoRoundBehindTheCooking) {
  SimRun run("GamePlaySceneHotDog");
  // No timeline is named as background because no row is compared; the player serves to reach the
  // dish.
  DishPlay play{run, {}};
  engine::Node* root = play.dish().layoutRoot();
  engine::Node* car = root->childByName("car");
  engine::Node* bird = root->childByName("bird");
  // Takes a time of the run, not a delay, so the calls below must go forward in time. The moments
  // used are whole frames at 30 a second, and the 1e-6 keeps rounding from costing one frame more.
  auto at = [&](double t) { run.waitUntil([&] { return run.now() >= t - 1e-6; }, 60); };

  at(3.9);  // the bird halfway off to the left edge
  // The bird flies evenly from x 1080 to -112.29 in 7.33 seconds. At 3.9 seconds 46.8 percent of
  // the 1192.29 units are left, which puts it at about 445.6. Moving nodes are given 0.01 of play,
  // resting ones 1e-9.
  EXPECT_NEAR(bird->position().x, -112.29 + (1080 + 112.29) * (1 - 3.9 / 7.33), 0.01);
  at(6.5);  // the car halfway across
  // Halfway between -243 and 1080 is 418.5, while the height does not change during the drive.
  EXPECT_NEAR(car->position().x, (-243 + 1080) / 2.0, 0.01);
  EXPECT_NEAR(car->position().y, 406.54, 1e-9);
  at(10.5);  // the bird resting before it flaps
  EXPECT_NEAR(bird->position().x, 621.39, 1e-9);
  EXPECT_NEAR(bird->position().y, 454.43, 1e-9);
  at(13.5);  // the car back at the start, waiting
  EXPECT_NEAR(car->position().x, -243, 1e-9);
  // 15 seconds after the check before, so a round that drifted in length would show here.
  at(28.5);  // and again after its second round
  EXPECT_NEAR(car->position().x, -243, 1e-9);

  // By 28.5 seconds the bird has started three times, 11 seconds apart. The chef breathes for 2.33
  // seconds and then plays five clips of 2 seconds, so a round takes 12.33 seconds and the second
  // ani1 comes at 12.33 + 2.33 = 14.66.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(run.events()), 0,
                                          {{0, "clip bird.csb ani1"},
                                           {11, "clip bird.csb ani1"},
                                           {22, "clip bird.csb ani1"},
                                           {0, "clip hotDogChef.csb breathing"},
                                           {2.33, "clip hotDogChef.csb ani1"},
                                           {4.33, "clip hotDogChef.csb ani2"},
                                           {6.33, "clip hotDogChef.csb ani3"},
                                           {8.33, "clip hotDogChef.csb ani4"},
                                           {10.33, "clip hotDogChef.csb ani5"},
                                           {12.33, "clip hotDogChef.csb breathing"},
                                           {14.66, "clip hotDogChef.csb ani1"}}),
            "");
}

}  // namespace
