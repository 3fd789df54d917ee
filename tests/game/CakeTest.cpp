// The cake under the runner: its 17 steps against its table, the three decoration stages, the
// finish, leaving mid-step, the seeded decoration sounds, the characters and the ship.
#include <gtest/gtest.h>

#include "DishPlay.hpp"
#include "cooking/cake/GamePlaySceneCake.hpp"
#include "engine/context/Engine.hpp"

using dish_play::Beat;
using dish_play::DishPlay;
using namespace dish_play;
using dish_play::Row;
using testing_support::SimRun;

namespace {

// An object, not the program's entry point: main("x") gives the event line expected when clip x of
// cake.csb starts, and main.loop("x") the line for the same clip looping.
const dish_play::ClipLines main{"cake.csb"};

std::vector<Row> cakeTable() {
  return {
      {1,
       "choclate",
       {{0, {sound("otherSounds/add_powder.mp3"), main("chocklateW")}},
        {1.83, {kPopClose}},
        {0.34, {"enable 2", main.loop("bakingPowderAni")}}}},
      {2,
       "backingPowder",
       {{0, {main("bakingPowderW"), sound("otherSounds/add_powder.mp3")}},
        {2, {kPopClose}},
        {0.5, {"enable 3", main.loop("milkAni")}}}},
      {3,
       "milk",
       {{0, {sound("icecreamMaker/pouring.mp3"), main("milkW")}},
        {1.83, {kPopClose}},
        {0.5, {"enable 4", main.loop("butterAni")}}}},
      {4,
       "butterPlate",
       {{0, {soundLoop("otherSounds/buter.mp3"), main("butterW")}},
        {2.25, {kStop, "enable 5", main.loop("sugarAni")}}}},
      {5,
       "sugar",
       {{0, {soundLoop("pastaMaker/salt.mp3"), main("sugarW")}},
        {2.73, {kPopClose}},
        {0.1, {kStop}},
        {1, {"enable 6", main.loop("eggAni")}}}},
      {6,
       "egg1",
       {{0, {sound("pizza/door_open.mp3"), main("eggW")}},
        {0.83, {sound("pastaMaker/egg.mp3")}},
        {1, {"enable 7", main.loop("creamAni")}}}},
      {7,
       "cream",
       {{0, {soundLoop("otherSounds/pour.mp3"), main("creamW")}},
        {3, {kStop, kPopClose}},
        {0.66, {main("BigMixerMachineCome")}},
        {1, {"enable 8", main.loop("BigMixerMachineAni")}}}},
      {8,
       "BigMixerMchine",
       {{0, {soundLoop("pastaMaker/maker_blender_work.mp3"), main("BigMixerMachineW")}},
        {4, {"celebrate", kPopClose}},
        {0.83, {kStop, "enable 9", main.loop("smallMilkAni")}}}},
      {9,
       "milk",
       {{0, {main("smallMilkW"), sound("pastaMaker/pouring.mp3")}},
        {1.84, {kPopClose}},
        {0.32, {"enable 10", main.loop("smallChocolateAni")}}}},
      {10,
       "chocolateBottle",
       {{0, {sound("pastaMaker/add_sauce.mp3"), main("smallChocolateW")}},
        {2, {kPopClose}},
        {0.5, {"enable 11", main.loop("smallEggAni")}}}},
      {11,
       "egg2",
       {{0, {main("smallEggW")}},
        {0.83, {sound("pastaMaker/egg.mp3")}},
        {1, {main("smallMixercome"), kPopOpen}},
        {1, {"enable 12", main.loop("smallMixerAni")}}}},
      {12,
       "smallMixer",
       {{0, {soundLoop("pastaMaker/mixing.mp3"), main("smallMixerW")}},
        {3.83, {kPopClose}},
        {0.5, {kStop, "celebrate", "enable 13", main.loop("MixerInBowlAni")}}}},
      {13,
       "smallBowlFront",
       {{0, {sound("pastaMaker/doughPouring.mp3"), main("MixerInBowlW")}},
        {1.83, {kPopOpen, main("bigMixMachine2Come")}},
        {1, {"enable 14", main.loop("bigMixMachine2Ani")}}}},
      {14,
       "BigMixerMchine",
       {{0, {sound("pastaMaker/maker_blender_work.mp3"), main("bigMixMachine2W")}},
        {2.5, {kPopClose, main("ovenCome")}},
        {1, {"enable 15", main.loop("bowlInOvenAni")}}}},
      {15,
       "bigBowlFront",
       {{0, {main("bowlInOvenW")}},
        {0.83, {sound("pizza/pizza_oven_working.mp3")}},
        {3.5, {}},
        {0.5, {"enable 16", main.loop("bowlOpenAni2")}}}},
      {16,
       "ovenDoor",
       {{0, {sound("pizza/door_open.mp3"), main("bowlOpenW2")}},
        {1.67, {"celebrate", kPopOpen, main("cakeCreamDecoCome")}},
        {1, {"enable 17", main.loop("cakeCreamDecoAni")}}}},
      {17,
       "bakedCakeCreamB",
       {{0, {sound("pizza/pop_bomb.mp3"), main("cakeCreamDecoW")}},
        {1.75, {kPopClose}},
        {0.25, {main("birthdayCakeCome")}}}},
  };
}

// A category button's effect on its stage's grid: six thumbnails, each cell shown.
std::vector<std::string> thumbnails(int stage, int category) {
  // The file path carries the stage and the category, the node name only the cell: stage 1,
  // category 2, cell 4 expects "texture 4 cake/1/item2/small/4.png" and then "visible 4 true".
  std::vector<std::string> out{sound("selection.mp3")};
  for (int j = 0; j < 6; ++j) {
    out.push_back("texture " + std::to_string(j) + " cake/" + std::to_string(stage) + "/item" +
                  std::to_string(category) + "/small/" + std::to_string(j) + ".png");
    out.push_back("visible " + std::to_string(j) + " true");
  }
  return out;
}

// The run is declared ahead of the play because members are built in that order and the play is
// constructed from the run; swapping them would hand over an object that doesn't exist yet.
struct CakePlay {
  explicit CakePlay(runner::SimOptions options = {})
      : run("GamePlaySceneCake", std::move(options)) {}

  SimRun run;
  DishPlay play{run, {"cakeBoy.csb", "cakeGirl.csb", "cakeChef.csb", "curtain.csb"}};

  // A cast to a reference throws std::bad_cast when the current dish is another scene, so a wrong
  // scene ends the test at once and not through a null pointer later.
  GamePlaySceneCake& cake() { return dynamic_cast<GamePlaySceneCake&>(play.dish()); }
  engine::Node* node(const char* name) { return cake().layoutRoot()->childByName(name); }
  // What autoplay would tap for the dish, in its order (the frame's photo button aside).
  std::vector<std::string> offered() {
    // Built anew on each call, so the same question asked after a tap shows how that tap changed
    // what is on offer.
    std::vector<std::string> out;
    for (const auto& offer : cake().offers())
      if (offer.label != "photo") out.push_back(offer.label);
    return out;
  }
  // Straight to the birthday stage: the last step fired, its sequence run.
  void skipToDecoration() {
    // A failed ASSERT returns from this function only; the calling test carries on with whatever
    // state was reached.
    ASSERT_TRUE(play.waitForStep(1));
    // Firing step 17 directly spares the sixteen steps before it. Its own sequence still has to
    // play, 1.75 + 0.25 = 2 s by the table, which fits into the 3 s allowed below.
    cake().steps().fire(17);
    ASSERT_TRUE(run.waitUntil([&] { return cake().stageOpen(0); }, 3));
  }
};

TEST(Cake, PlaysItsTableAndThreeDecorationsToTheLevelEnd) {
  CakePlay p;
  // The rows are played in table order, because the node of a step answers only after the row
  // before has enabled it.
  for (const Row& row : cakeTable()) {
    p.play.play(row);
    // A fatal failure inside play() leaves only that call. Without this check the remaining rows
    // would go on against a broken chain and bury the first failure.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
  }
  // Looks back over the whole log for the opening. The times in this list count from 0 and are not
  // gaps: the voice at 0.5 s, the popup closing at 3.5 s and the first looping hint at 4 s.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(p.run.events()), 0,
                                          {{0, "clip curtain.csb ani1 loop"},
                                           {0, "visible cake true"},
                                           {0, kPopOpen},
                                           {0, main("startPopUpCome")},
                                           {0.5, sound("sounds/speaking/3.mp3")},
                                           {3.5, kPopClose},
                                           {3.5, main("startPopUpBack")},
                                           {4, main.loop("chocklateAni")}}),
            "");
  ASSERT_TRUE(p.cake().stageOpen(0));
  EXPECT_EQ(p.offered(),
            (std::vector<std::string>{"btn0", "btn1", "btn2", "btn3", "cell 0", "tick"}));

  // Birthday: a cell before any category takes category 0; category 3 is the cake itself.
  p.play.tapAndExpect(
      "grid/2",
      {{0, {kDecoSel, kDeco, "celebrate", "texture 0 cake/0/item0/2.png", "visible 0 true"}}});
  p.play.tapAndExpect("btn3", {{0, thumbnails(0, 3)}});
  // The category just opened is no longer on offer, and neither is the cell; the tick remains, so
  // autoplay can still move on.
  EXPECT_EQ(p.offered(), (std::vector<std::string>{"btn0", "btn1", "btn2", "tick"}));
  // In category 3 the picture goes onto the whole cake: the texture line names birthDayCake and
  // not cell 4, and no cell is made visible.
  p.play.tapAndExpect(
      "grid/4", {{0, {kDecoSel, kDeco, "celebrate", "texture birthDayCake cake/0/item3/4.png"}}});
  p.play.tapAndExpect("btn1", {{0, thumbnails(0, 1)}});
  // Two of four categories opened: the tick works, though it never started bobbing.
  EXPECT_EQ(p.node("tick")->actionCount(), 0u);
  p.play.tapAndExpect("tick", {{0, {sound("decoration-apply.mp3"), main("birthdayCakeBack")}},
                               {1, {main("charismasCakeCome")}}});
  // The stages must never take touches together: the birthday stage is closed by the time the
  // Christmas stage is open.
  EXPECT_FALSE(p.cake().stageOpen(0));
  ASSERT_TRUE(p.cake().stageOpen(1));
  p.run.wait(1);  // the Christmas cake has come in

  // Christmas: the birthday's last category (1) carries over; sounds come after celebrate.
  p.play.tapAndExpect(
      "christmasGrid/1",
      {{0, {"celebrate", kDecoSel, kDeco, "texture 1 cake/1/item1/1.png", "visible 1 true"}}});
  engine::Node* tick = p.node("christmasTick");
  // Three of the four categories are opened first, to show that the tick still has no action
  // running at that point.
  for (int c = 0; c < 3; ++c) p.play.tapAndExpect("b" + std::to_string(c), {{0, thumbnails(1, c)}});
  EXPECT_EQ(tick->actionCount(), 0u);
  // The rest height is read before the fourth category is opened, as from then on the tick moves.
  const double restY = tick->position().y;
  p.play.tapAndExpect("b3", {{0, thumbnails(1, 3)}});
  p.run.wait(4 * engine::kFrameSeconds);  // bobbing: up 8 points in 0.25 s, then back
  // Four frames at 30 a second are 4/30 s, so the tick has climbed 8 * 0.1333 / 0.25, about 4.27
  // points.
  EXPECT_NEAR(tick->position().y, restY + 8 * (4 / 30.0) / 0.25, 1e-6);
  // Eleven more frames make 15, or 0.5 s: 0.25 s up and 0.25 s down, which puts the tick back at
  // its rest height.
  p.run.wait(11 * engine::kFrameSeconds);
  EXPECT_NEAR(tick->position().y, restY, 1e-6);
  // Opens a category that has been opened before; a second bobbing action on top of the first
  // would show as a count of 2 below.
  p.play.tapAndExpect("b3", {{0, thumbnails(1, 3)}});
  EXPECT_EQ(tick->actionCount(), 1u);  // started once only
  p.play.tapAndExpect(
      "christmasGrid/5",
      {{0, {"celebrate", kDecoSel, kDeco, "texture chrismasCake cake/1/item3/5.png"}}});
  p.play.tapAndExpect("christmasTick",
                      {{0, {sound("decoration-apply.mp3"), main("charismasCakeBack")}},
                       {1, {main("weddingCakeCome")}}});
  ASSERT_TRUE(p.cake().stageOpen(2));

  // Wedding, then the finish.
  p.play.tapAndExpect("bw2", {{0, thumbnails(2, 2)}});
  p.play.tapAndExpect(
      "weddingGrid/0",
      {{0, {"celebrate", kDecoSel, kDeco, "texture 2 cake/2/item2/0.png", "visible 2 true"}}});
  // The last two beats are gaps of 1 s each, so the level-end popup, its sounds and the message to
  // the host are due 2 s after the tap.
  p.play.tapAndExpect("weddingTick",
                      {{0, {sound("decoration-apply.mp3"), main("weddingCakeBack")}},
                       {1, {"celebrate"}},
                       {1,
                        {"bridge {\"calling_method_name\":\"callChartBoostInterAd\"}",
                         sound("sounds/when-finalized.mp3"), sound("sounds/completion.mp3"),
                         "clip levelUp.csb ani1"}}});
  EXPECT_TRUE(p.cake().finished());
  // Once the dish is finished, a cell that worked a moment ago must no longer react.
  p.play.tapAndExpectNothing("weddingGrid/0");
  EXPECT_EQ(p.play.missingNames(), std::vector<std::string>{});

  // The popup answers once its entrance has played: its next button leads from dish 2 to the ice
  // cream.
  p.run.wait(1.67);
  // The time is taken before the tap, so that the log can be cut there and the expected offsets
  // start at 0.
  const double chosen = p.run.now();
  p.run.script("tap black/bg/next");
  EXPECT_EQ(
      testing_support::missingLines(testing_support::timedLines(p.run.eventsSince(chosen)), chosen,
                                    {{0, "stopSounds"},
                                     {0, sound("sounds/selection.mp3")},
                                     {0, "scene GamePlaySceneIceCream"}}),
      "");
}

TEST(Cake, LeavingByNextMidStepStopsTheLoopAndCancelsTheSequence) {
  CakePlay p;
  ASSERT_TRUE(p.play.waitForStep(1));
  // Swaps the enabled step from 1 to 4, reaching the butter step with its looping sound without
  // playing the three steps before it.
  p.cake().steps().setEnabled(1, false);
  p.cake().steps().setEnabled(4, true);
  // The butter sequence stops its loop and starts the sugar hint 2.25 s after the tap. Leaving 1 s
  // in catches it with both still to come.
  p.run.script("tap butterPlate\nwait 1");
  const double leave = p.run.now();
  // The tap hits the frame's next button. The 3 s wait then runs well past the 1.25 s the sequence
  // had left, so if it had survived, its sugar hint would appear in the log.
  p.run.script("tap 926.59 531.36\nwait 3");
  const auto lines = testing_support::timedLines(p.run.eventsSince(leave));
  EXPECT_EQ(testing_support::missingLines(lines, leave,
                                          {{0, kStop},
                                           {0, sound("sounds/selection.mp3")},
                                           {0, "set cLevel 3"},
                                           {0, "scene GamePlaySceneIceCream"}}),
            "");
  // The stop line alone could also come from the butter sequence; the missing sugar hint is what
  // proves that the sequence was cancelled.
  for (const auto& line : lines) EXPECT_NE(line.what, main.loop("sugarAni"));
}

// The sounds of twelve dressed cells.
std::vector<std::string> decorationSounds(std::uint32_t seed) {
  runner::SimOptions options;
  options.seed = seed;
  CakePlay p(options);
  p.skipToDecoration();
  // Remembers how long the log is already, so that sounds from the way to the decoration stage
  // aren't counted.
  const std::size_t mark = p.run.events().size();
  for (int round = 0; round < 2; ++round)
    for (int j = 0; j < 6; ++j) p.run.script("tap grid/" + std::to_string(j));
  std::vector<std::string> out;
  // The pattern matches both the decoSel and the deco folder, so each dressed cell adds two
  // entries, in the order they were played.
  for (const auto& line : p.play.effectsFrom(mark))
    if (line.what.find("/deco") != std::string::npos) out.push_back(line.what);
  return out;
}

TEST(Cake, DecorationSoundsComeFromTheSeededGenerator) {
  const std::vector<std::string> first = decorationSounds(1);
  // Two rounds of six cells with two sounds each make 24. This has to be an ASSERT, because the
  // loop below reads entries in pairs and would run past the end of an odd list.
  ASSERT_EQ(first.size(), 24u);
  for (std::size_t i = 0; i < first.size(); i += 2) {
    // Cuts off the known prefix and lets stoi read the digits up to ".mp3". Even entries are
    // decoSel sounds, numbered 0 to 6, and odd ones deco sounds, numbered 0 to 16.
    const int n = std::stoi(first[i].substr(std::string("sound sounds/decoSel/").size()));
    const int m = std::stoi(first[i + 1].substr(std::string("sound sounds/deco/").size()));
    EXPECT_TRUE(n >= 0 && n < 7) << first[i];
    EXPECT_TRUE(m >= 0 && m < 17) << first[i + 1];
  }
  // The same seed must repeat the list exactly, while another seed must change it; together they
  // show that the choice depends on the seed alone and is not fixed.
  EXPECT_EQ(decorationSounds(1), first);
  EXPECT_NE(decorationSounds(2), first);
}

TEST(Cake, CharactersCurtainsAndTheShipGoRound) {
  SimRun run("GamePlaySceneCake");
  DishPlay play{run, {}};
  engine::Node* ship = play.dish().layoutRoot()->childByName("ship");
  // Runs up to a moment counted from the start of the run, not for a length of time. The small
  // margin keeps rounding in the summed frame times from costing an extra frame.
  auto at = [&](double t) { run.waitUntil([&] { return run.now() >= t - 1e-6; }, 60); };
  at(5);  // halfway to the left
  EXPECT_NEAR(ship->position().x, (721.18 + 235.71) / 2, 0.01);
  EXPECT_NEAR(ship->position().y, 562.61, 1e-9);
  at(12);  // back at the start, waiting
  EXPECT_NEAR(ship->position().x, 721.18, 1e-9);
  at(16);
  // The second crossing has been under way for 2 of its 10 s, so it set off at 14 s: 721.18 -
  // 485.47 * 0.2 is about 624.09.
  EXPECT_NEAR(ship->position().x, 721.18 - (721.18 - 235.71) * 2 / 10, 0.01);
  at(17);

  std::vector<testing_support::Timed> idle;
  // Each number is the wait between one clip and the next. For the boy that puts the clips at 0,
  // 2.33, 4.83, 6.83, 8.83, 10.83 and 12.83 s, the last being breathing again as the round
  // restarts.
  const double boy[] = {2.33, 2.5, 2, 2, 2, 2}, girl[] = {3.33, 4.33, 2, 2, 2, 2},
               chef[] = {2.33, 2, 2, 2, 2, 2};
  const char* clips[] = {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5", "breathing"};
  // std::pair deduces plain pointers here, dropping the array lengths; that is what lets file
  // names of different lengths share one list.
  for (const auto& [file, waits] : {std::pair{"cakeBoy.csb", boy}, std::pair{"cakeGirl.csb", girl},
                                    std::pair{"cakeChef.csb", chef}}) {
    double t = 0;
    // Seven clips have only six waits between them, so the i < 6 test keeps the step from reading
    // past the array. The t < 17 test leaves out clips due after the run has stopped.
    for (int i = 0; i < 7 && t < 17; t += (i < 6 ? waits[i] : 0), ++i)
      idle.push_back({t, std::string("clip ") + file + " " + clips[i]});
  }
  idle.push_back({0, "clip curtain.csb ani1 loop"});
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(run.events()), 0, idle), "");
}

}  // namespace
