// The ice cream under the runner: its 14 steps against its table with the five cutting boards,
// the cone's decoration and the tick, the finish, the milk's loop, the chef and the car.
#include <gtest/gtest.h>

#include "DishPlay.hpp"
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"
#include "engine/context/Engine.hpp"

using dish_play::Beat;
using dish_play::DishPlay;
using namespace dish_play;
using dish_play::Row;
using testing_support::SimRun;

namespace {

// Makes the expected trace line for a clip of iceCream.csb; main.loop gives the looping form. Each
// cutting board has a layout file of its own, so board() spells those lines out with the board's
// number in the file name.
const dish_play::ClipLines main{"iceCream.csb"};
std::string board(int k, const std::string& clip) {
  return "clip iceCreamCutting" + std::to_string(k) + ".csb " + clip;
}
const std::string kCutting = "sounds/cutting.mp3";

// Step k + 4 cuts on board k, takes it away and brings in board k + 1.
Row cut(int k) {
  // For k = 1 the row is step 5: it taps cutting1/knife, sends board 1 back, brings board 2 in and
  // ends by enabling step 6. For k = 4 it is step 8, which brings board 5 in and enables step 9.
  // Board 5 has no board after it, so its row is written out in the table instead of coming from
  // here.
  const std::string now = std::to_string(k), next = std::to_string(k + 1);
  return {4 + k,
          "cutting" + now + "/knife",
          {{0, {board(k, "knifeW"), soundLoop(kCutting)}},
           {2, {kStop, kPopClose, main("cutting" + now + "Back")}},
           {1, {kPopOpen, main("cutting" + next + "Come")}},
           {1, {"enable " + std::to_string(5 + k), board(k + 1, "knifeAni") + " loop"}}}};
}

// A row holds the step's number, the node to tap and the beats that must follow. Each beat's time
// counts from the beat before it, not from the tap: the mixer's beats at 0, 3, 0.67 and 1 mean
// that step 5 is enabled 4.67 s after the tap. The "enable" line that closes a row carries the
// next row's step number, so a step added or removed shifts every number after it. Step 14 enables
// nothing, because the decoration follows it.
std::vector<Row> iceCreamTable() {
  return {
      {1,
       "milkbtn",
       {{0, {main("milkW"), soundLoop("sounds/icecreamMaker/pouring.mp3")}},
        {2.5, {kPopClose}},
        {0.5, {kStop, "enable 2", main.loop("creamAni")}}}},
      {2,
       "creambtn",
       {{0, {main("creamW"), sound("sounds/otherSounds/add_powder.mp3")}},
        {1.33, {kPopClose}},
        {0.5, {"enable 3", main.loop("eggAni")}}}},
      {3,
       "egg",
       {{0, {main("eggW")}},
        {1, {sound("sounds/otherSounds/add_egg.mp3")}},
        {1, {main("mixerCome")}},
        {1, {"enable 4", main.loop("mixerAni")}}}},
      {4,
       "mixer",
       {{0, {main("mixerW"), soundLoop("sounds/otherSounds/stir.mp3")}},
        {3, {kPopClose}},
        {0.67, {kStop, "celebrate", main("cutting1Come")}},
        {1, {"enable 5", board(1, "knifeAni") + " loop"}}}},
      cut(1),
      cut(2),
      cut(3),
      cut(4),
      {9,
       "cutting5/knife",
       {{0, {board(5, "knifeW"), soundLoop(kCutting)}},
        {2, {kStop, main("cutting5Back"), kPopClose}},
        {1, {kPopOpen, main("blenderMachineCome")}},
        {1, {"enable 10", main.loop("bowlAni")}}}},
      {10,
       "wBowlBack",
       {{0, {main("bowlPouringW"), soundLoop("sounds/pastaMaker/pouring.mp3")}},
        {2, {kPopOpen}},
        {0.17, {kStop, main("fruitCome")}},
        {1, {"enable 11", main.loop("fruitAni")}}}},
      {11,
       "fruitPlate",
       {{0, {main("fruitW"), sound("sounds/pastaMaker/macarons_in_pot.mp3")}},
        {2, {kPopClose, "enable 12", main.loop("blenderWAni")}}}},
      {12,
       "mixerMachineLower",
       {{0, {sound("sounds/pastaMaker/maker_blender_work.mp3"), main("blenderW")}},
        {1.5, {kPopClose}},
        {0.5, {kStop, "celebrate", main("iceCreamMachineCome")}},
        {2, {"enable 13", main.loop("mixtureInIceCreamMachineAni")}}}},
      {13,
       "rect",
       {{0, {main("mixtureInIceCreamMachineW"), sound("sounds/pastaMaker/oil.mp3")}},
        {1.5, {kPopOpen}},
        {0.5, {kStop, main("coneCome")}},
        {2, {"enable 14", main.loop("coneFullAni")}}}},
      {14,
       "rect2",
       {{0, {main("coneFullW"), sound("sounds/pastaMaker/add_cheese.mp3")}},
        {2, {"celebrate", main("iceCreamMachineBack"), kPopClose}}}},
  };
}

// A category button's effect: the selection sound, then twelve thumbnails, each cell shown.
std::vector<std::string> thumbnails(int category) {
  // The order matters: the sound comes first, then each cell gets its texture before it is made
  // visible. For category 2 and j = 7 the pair is "texture 7 iceCream/item2/small/7.png" and
  // "visible 7 true". The picture put on the cone has the same path without "small/".
  std::vector<std::string> out{sound("sounds/selection.mp3")};
  for (int j = 0; j < 12; ++j) {
    out.push_back("texture " + std::to_string(j) + " iceCream/item" + std::to_string(category) +
                  "/small/" + std::to_string(j) + ".png");
    out.push_back("visible " + std::to_string(j) + " true");
  }
  return out;
}

// The three lines that every chosen cell gives, followed by the lines for the picture itself.
// These differ: most categories set a texture and show a layer, while category 2 only changes the
// cone's texture.
std::vector<std::string> dressed(const std::vector<std::string>& pictureLines) {
  std::vector<std::string> out{"celebrate", kDecoSel, kDeco};
  out.insert(out.end(), pictureLines.begin(), pictureLines.end());
  return out;
}

// Keep `run` declared before `play`: members are built in the order of their declaration, and
// `play` is constructed from `run`.
struct IceCreamPlay {
  SimRun run{"GamePlaySceneIceCream"};
  DishPlay play{run, {"iceCreamchef.csb", "iceCreamCurtain.csb"}};

  // The cast is to a reference, so a dish of another class throws std::bad_cast instead of giving
  // a null pointer.
  GamePlaySceneIceCream& iceCream() { return dynamic_cast<GamePlaySceneIceCream&>(play.dish()); }
  engine::Node* node(const char* name) { return iceCream().layoutRoot()->childByName(name); }
  // What autoplay would tap for the dish, in its order (the frame's photo button aside).
  std::vector<std::string> offered() {
    std::vector<std::string> out;
    for (const auto& offer : iceCream().offers())
      if (offer.label != "photo") out.push_back(offer.label);
    return out;
  }
};

TEST(IceCream, PlaysItsTableAndTheConeToTheLevelEnd) {
  IceCreamPlay p;
  double lastTap = 0;
  for (const Row& row : iceCreamTable()) {
    // The tap must come only once the step is open, so each row first waits for its own number.
    ASSERT_TRUE(p.play.waitForStep(row.step));
    // Taken just before the tap. After the loop it holds the time of step 14's tap, from which the
    // opening of the decoration is measured.
    lastTap = p.run.now();
    p.play.play(row);
    // A fatal failure inside a helper returns only from that helper. This check ends the test at
    // the first bad row instead of letting the later steps fail in its wake.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
  }
  // The opening is checked after the steps, from the whole trace, with times counted from 0. The
  // result is a text of what is missing, so an empty string means that every line was found. The
  // milk's idle loop at 4.2 s comes 0.5 s after the start popup goes back.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(p.run.events()), 0,
                                          {{0, "clip iceCreamCurtain.csb ani1 loop"},
                                           {0, "visible iceCream true"},
                                           {0, kPopOpen},
                                           {0, main("startPopUpCome")},
                                           {0.5, sound("sounds/speaking/4.mp3")},
                                           {3.7, kPopClose},
                                           {3.7, main("startPopUpBack")},
                                           {4.2, main.loop("milkAni")}}),
            "");
  // The last step's sequence ends by opening the decoration, 3.33 s after its tap.
  ASSERT_TRUE(p.run.waitUntil([&] { return p.iceCream().decorating(); }, 2));
  // Things happen on frames, so the expected time is rounded up to one. At 30 frames a second 3.33
  // s is 99.9 frames, which makes it the 100th frame after the tap. Step 14's last beat is at 2 s,
  // so the decoration opens 1.33 s after it.
  EXPECT_NEAR(p.run.now(), testing_support::frameAtOrAfter(lastTap + 3.33), 1e-6);

  // The tick is not among the offers yet, and only one cell stands for the whole grid.
  EXPECT_EQ(p.offered(),
            (std::vector<std::string>{"btn0", "btn1", "btn2", "btn3", "btn4", "cell 0"}));
  // The tick is hidden until every category has been opened: touching it does nothing.
  p.play.tapAndExpectNothing("tick");
  // A cell before any category takes category 0, a layer on the cone.
  p.play.tapAndExpect("grid/3",
                      {{0, dressed({"texture 0 iceCream/item0/3.png", "visible 0 true"})}});
  // Category 2 is the cone's own picture, replaced by every later cell.
  p.play.tapAndExpect("btn2", {{0, thumbnails(2)}});
  // No "visible" line is expected here, unlike for the layers, which are named by their category
  // number and have to be shown.
  p.play.tapAndExpect("grid/1", {{0, dressed({"texture decoCone iceCream/item2/1.png"})}});
  p.play.tapAndExpect("grid/7", {{0, dressed({"texture decoCone iceCream/item2/7.png"})}});
  // The category is read from the fourth character of the name, so "btn3" gives 3. With btn2
  // already opened, these three leave btn4 as the only category not yet opened, and the tick must
  // still be hidden.
  for (const char* button : {"btn0", "btn1", "btn3"})
    p.play.tapAndExpect(button, {{0, thumbnails(button[3] - '0')}});
  EXPECT_FALSE(p.node("tick")->visible());
  std::vector<std::string> fifth = thumbnails(4);
  // The tick appears after the twelve thumbnails, in the same beat as the tap that opens the last
  // category.
  fifth.push_back("visible tick true");
  p.play.tapAndExpect("btn4", {{0, fifth}});
  EXPECT_EQ(p.node("tick")->actionCount(), 1u);       // bobbing
  p.play.tapAndExpect("btn4", {{0, thumbnails(4)}});  // revealed once only
  EXPECT_EQ(p.node("tick")->actionCount(), 1u);
  p.play.tapAndExpect("grid/5",
                      {{0, dressed({"texture 4 iceCream/item4/5.png", "visible 4 true"})}});

  // The finish takes 2 s: the cone's clip at once, the celebration after 1 s, and the level-end
  // popup with its sounds after another.
  p.play.tapAndExpect("tick", {{0, {sound("decoration-apply.mp3"), main("coneBackAndComplete")}},
                               {1, {"celebrate"}},
                               {1,
                                {sound("sounds/when-finalized.mp3"), sound("sounds/completion.mp3"),
                                 "clip levelUp.csb ani1"}}});
  // The bobbing has stopped and the tick has shrunk to zero width. The decoration is closed as
  // well, so the tap on a cell below must do nothing.
  EXPECT_EQ(p.node("tick")->actionCount(), 0u);
  EXPECT_EQ(p.node("tick")->scaleX(), 0);
  EXPECT_FALSE(p.iceCream().decorating());
  EXPECT_TRUE(p.iceCream().finished());
  p.play.tapAndExpectNothing("grid/5");
  EXPECT_EQ(p.play.missingNames(), std::vector<std::string>{});

  // The popup answers once its entrance has played: done replays dish 3, the ice cream.
  p.run.wait(1.67);
  // Only events from this moment on are compared, with times counted from it, so the selection
  // sounds of the decoration cannot be taken for this one.
  const double chosen = p.run.now();
  p.run.script("tap black/bg/done");
  EXPECT_EQ(
      testing_support::missingLines(testing_support::timedLines(p.run.eventsSince(chosen)), chosen,
                                    {{0, "stopSounds"},
                                     {0, sound("sounds/selection.mp3")},
                                     {0, "scene GamePlaySceneIceCream"}}),
      "");
}

TEST(IceCream, CreamWaitsForTheMilkAndNextStopsTheMilkAtOnce) {
  IceCreamPlay p;
  ASSERT_TRUE(p.play.waitForStep(1));
  // The milk's step closes its popup at 2.5 s and enables the cream at 3 s. At 1.5 s it is still
  // running, so a tap on the cream must be ignored.
  p.run.script("tap milkbtn\nwait 1.5");
  p.play.tapAndExpectNothing("creambtn");
  const double leave = p.run.now();
  // The wait of 3 s is long enough for the rest of the milk's beats to have come, had they not
  // been cancelled with the dish.
  p.run.script("tap 926.59 531.36\nwait 3");
  const auto lines = testing_support::timedLines(p.run.eventsSince(leave));
  EXPECT_EQ(testing_support::missingLines(lines, leave,
                                          {{0, kStop},
                                           {0, sound("sounds/selection.mp3")},
                                           {0, "set cLevel 3"},
                                           {0, "scene GamePlaySceneHotDog"}}),
            "");
  // missingLines reports only lines that are absent. That the milk's later beats did not come has
  // to be checked line by line.
  for (const auto& line : lines) {
    EXPECT_NE(line.what, kPopClose);
    EXPECT_NE(line.what, main.loop("creamAni"));
  }
}

TEST(IceCream, TheChefCurtainAndCarGoRound) {
  SimRun run("GamePlaySceneIceCream");
  DishPlay play{run, {}};
  engine::Node* car = play.dish().layoutRoot()->childByName("car");
  // Waits for an absolute time since the start of the run, not for a further span. The small
  // tolerance keeps a rounding error from costing one more frame.
  auto at = [&](double t) { run.waitUntil([&] { return run.now() >= t - 1e-6; }, 60); };
  at(5);  // halfway across
  // The car crosses from x = -43 to 780 in 10 s at an even speed, so at 5 s it is at 368.5.
  EXPECT_NEAR(car->position().x, (-43 + 780) / 2.0, 0.01);
  EXPECT_NEAR(car->position().y, 366.54, 1e-9);
  at(12);  // back at the start, waiting
  EXPECT_NEAR(car->position().x, -43, 1e-9);
  at(15);
  // A round takes 14 s, 10 for the crossing and 4 for the wait. At 15 s the car is 1 s into its
  // second crossing: a tenth of 823 points, which puts it at 39.3.
  EXPECT_NEAR(car->position().x, -43 + (780 + 43) / 10.0, 0.01);
  // The chef breathes for 2.33 s, then plays five clips 2 s apart. The next round starts at 12.33
  // s, which puts its first clip at 14.66 s, just before the run stops at 15 s.
  EXPECT_EQ(testing_support::missingLines(testing_support::timedLines(run.events()), 0,
                                          {{0, "clip iceCreamCurtain.csb ani1 loop"},
                                           {0, "clip iceCreamchef.csb breathing"},
                                           {2.33, "clip iceCreamchef.csb ani1"},
                                           {4.33, "clip iceCreamchef.csb ani2"},
                                           {6.33, "clip iceCreamchef.csb ani3"},
                                           {8.33, "clip iceCreamchef.csb ani4"},
                                           {10.33, "clip iceCreamchef.csb ani5"},
                                           {12.33, "clip iceCreamchef.csb breathing"},
                                           {14.66, "clip iceCreamchef.csb ani1"}}),
            "");
}

}  // namespace
