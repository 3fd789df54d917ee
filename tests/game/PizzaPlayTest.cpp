// The pizza played through the headless runner from its start popup to its level-end popup:
// every grab dragged, every target tapped, each row's sounds, clips and timings to the frame.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cooking/pizza/GamePlayScenePizza.hpp"
#include "engine/nodes/NodePath.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::SimRun;
using testing_support::Timed;

namespace {

// What the player does for one step and what must follow, as offsets from the first of the
// player's events. "celebrate" stands for the completion sound with the explosion burst.
struct Row {
  // Number in the scene's step table. Before the row is played, this step must be enabled and no
  // other.
  int step;
  // Commands for SimRun::script, one to a line. expectTarget also reads this text: the first line
  // must be a verb, a space and a node path, and a drag must end with the name of the node where
  // the finger lifts.
  std::string play;
  // Offsets in seconds; each is added to the time of the play and moved up to the next frame.
  // Lines that share a time must stand in the order in which the scene emits them.
  std::vector<Timed> then;
  // Not read for the last row, which has no successor and holds 0.
  double nextEnabledAfter;  // the next row's step is enabled this long after the play
};

// The table is built on the first call and kept, so references to its rows stay valid through the
// test. The order is that of play: each row's last number speaks of the row after it, and the test
// stores its start times by the same index.
const std::vector<Row>& rows() {
  // In the drag rows the 0.1 comes from the script's own wait. Row 2 picks the jug up at 0, holds
  // it for 0.1 s and moves it onto "jugW", which drops it at 0.1; the next hint follows half a
  // second later, at 0.6. Changing that wait shifts every later offset of the row.
  static const std::vector<Row> table = {
      {1,
       "tap fridgeDoor",
       {{0, "pause indication.csb 0"},
        {0, "sound pizza/door_open.mp3"},
        {0, "clip pizza.csb fridgeOpen"},
        {1, "clip indication.csb jugOnTable loop"}},
       1},
      {2,
       "down jug\nmove 360 420\nwait 0.1\nmove jugW\nup jugW",
       {{0, "sound selection.mp3"},
        {0, "pause indication.csb 0"},
        {0.1, "visible jug false"},
        {0.1, "visible jugW true"},
        {0.6, "clip indication.csb haldiOnTable loop"}},
       0.6},
      {3,
       "down haldi\nmove 450 360\nwait 0.1\nmove haldiW\nup haldiW",
       {{0, "sound selection.mp3"},
        {0, "pause indication.csb 0"},
        {0.1, "visible haldi false"},
        {0.1, "visible haldiW true"},
        {0.1, "visible spoon true"},
        {0.6, "clip indication.csb flourOnTable loop"}},
       0.6},
      {4,
       "down flour\nmove 300 420\nwait 0.1\nmove flourW\nup flourW",
       {{0, "sound selection.mp3"},
        {0, "pause indication.csb 0"},
        {0.1, "visible flour false"},
        {0.1, "visible flourW true"},
        {0.6, "clip indication.csb bowlOnTable loop"}},
       0.6},
      {5,
       "down bowl\nmove 360 420\nwait 0.1\nmove bowlBack\nup bowlBack",
       {{0, "sound selection.mp3"},
        {0, "pause indication.csb 0"},
        {0.1, "visible bowl false"},
        {0.1, "visible bowlBack true"},
        {0.1, "visible bowlFront true"},
        {0.6, "clip indication.csb oilOnTable loop"}},
       0.6},
      {6,
       "down oilBottle\nmove 450 450\nwait 0.1\nmove oilW\nup oilW",
       {{0, "sound selection.mp3"},
        {0, "pause indication.csb 0"},
        {0.1, "visible oilBottle false"},
        {0.1, "visible oilW true"},
        {0.6, "clip pizza.csb fridgeClose"},
        {1.6, "clip pizza.csb flourAni loop"}},
       1.6},
      {7,
       "tap flourW",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb flourW"},
        {0, "sound pastaMaker/flourPouring.mp3 loop"},
        {3.5, "stopSounds"},
        {4, "celebrate"},
        {4, "clip pizza.csb waterAni loop"}},
       4},
      {8,
       "tap jugW",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb waterW"},
        {0, "sound pastaMaker/pouring.mp3 loop"},
        {2.5, "stopSounds"},
        {3, "celebrate"},
        {3, "clip pizza.csb haldiAni loop"}},
       3},
      {9,
       "tap spoon",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb haldiW"},
        {0, "sound pastaMaker/spoon_enter.mp3"},
        {1.83, "celebrate"},
        {1.83, "clip pizza.csb oilAni loop"}},
       1.83},
      // The blender, tapped once it has come but before it is enabled, must not react.
      {10,
       "tap oilW\nwait 3.5\ntap blender",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb oilW"},
        {0, "sound pastaMaker/oil.mp3"},
        {3, "stopSounds"},
        {3, "celebrate"},
        {3, "sound sounds/pop_up_open.mp3"},
        {3, "clip pizza.csb blenderCome"},
        {3.5, "particle particles/click.plist reset"},
        {4, "clip pizza.csb blenderAni loop"}},
       4},
      {11,
       "tap blender",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb blenderW"},
        {0, "sound pastaMaker/maker_blender_work.mp3 loop"},
        {4.25, "stopSounds"},
        {4.25, "sound sounds/pop_up_close.mp3"},
        {6, "celebrate"},
        {6, "clip indication.csb douOnTable loop"}},
       6},
      {12,
       "tap bowlFront",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb douOnTable"},
        {0, "sound pastaMaker/doughPouring.mp3"},
        {1.33, "sound sounds/pop_up_open.mp3"},
        {1.33, "clip pizza.csb rollerCome"},
        {2.33, "celebrate"},
        {2.33, "clip pizza.csb rollerAni loop"}},
       2.33},
      {13,
       "tap roller",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb rollerW"},
        {0, "sound pastaMaker/roller_rub.mp3 loop"},
        {5, "stopSounds"},
        {5.66, "sound sounds/pop_up_open.mp3"},
        {5.66, "clip pizza.csb cuttingItemsCome"},
        {6.66, "clip pizza.csb basilAni loop"}},
       6.66},
      {14,
       "tap BasilW",
       {{0, "pause indication.csb 0"},
        {0, "visible BasilW false"},
        {0, "visible basilCutting true"},
        {0, "sound pop_up_open.mp3"},
        {1, "clip basilCutting.csb knifeAni loop"}},
       1},
      {15,
       "tap basilCutting/knife",
       {{0, "pause indication.csb 0"},
        {0, "clip basilCutting.csb knifeW"},
        {0, "sound cutting.mp3 loop"},
        {2.33, "stopSounds"},
        {2.33, "sound pop_up_close.mp3"},
        {3.33, "clip pizza.csb tomatoAni loop"}},
       3.33},
      {16,
       "tap tomato",
       {{0, "pause indication.csb 0"},
        {0, "visible tomato false"},
        {0, "visible tomatoCutting true"},
        {0, "sound pop_up_open.mp3"},
        {1, "clip tomatoCutting.csb knifeAni loop"}},
       1},
      {17,
       "tap tomatoCutting/knife",
       {{0, "pause indication.csb 0"},
        {0, "clip tomatoCutting.csb knifeW"},
        {0, "sound cutting.mp3 loop"},
        {2.33, "stopSounds"},
        {2.33, "sound pop_up_close.mp3"},
        {3.33, "clip pizza.csb onionAni loop"}},
       3.33},
      {18,
       "tap onion",
       {{0, "pause indication.csb 0"},
        {0, "visible onion false"},
        {0, "visible onionCutting true"},
        {0, "sound pop_up_open.mp3"},
        {1, "clip onionCutting.csb knifeAni loop"}},
       1},
      {19,
       "tap onionCutting/knife",
       {{0, "pause indication.csb 0"},
        {0, "clip onionCutting.csb knifeW"},
        {0, "sound cutting.mp3 loop"},
        {2.33, "stopSounds"},
        {2.33, "sound pop_up_close.mp3"},
        {3.33, "clip pizza.csb mushroomAni loop"}},
       3.33},
      {20,
       "tap mushroom",
       {{0, "pause indication.csb 0"},
        {0, "visible mushroom false"},
        {0, "visible mushroomCutting true"},
        {0, "sound pop_up_open.mp3"},
        {1, "clip mushroomCutting.csb knifeAni loop"}},
       1},
      {21,
       "tap mushroomCutting/knife",
       {{0, "pause indication.csb 0"},
        {0, "clip mushroomCutting.csb knifeW"},
        {0, "sound cutting.mp3 loop"},
        {2.33, "stopSounds"},
        {2.33, "sound pop_up_close.mp3"},
        {3.33, "clip pizza.csb cuttingBasilAni loop"}},
       3.33},
      {22,
       "tap basilPlateAfterCutting",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb cuttingBasilW"},
        {1, "sound pastaMaker/put_in_plate.mp3"},
        {2.33, "stopSounds"},
        {2.33, "clip pizza.csb cuttingTomatoAni loop"}},
       2.33},
      {23,
       "tap tomatoPlateAfterCutting",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb cuttingTomatoW"},
        {1, "sound pastaMaker/put_in_plate.mp3"},
        {2.33, "stopSounds"},
        {2.33, "clip pizza.csb cuttingOnionAni loop"}},
       2.33},
      {24,
       "tap onionPlateAfterCutting",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb cuttingOnionW"},
        {1, "sound pastaMaker/put_in_plate.mp3"},
        {2.33, "stopSounds"},
        {2.33, "clip pizza.csb cuttingMushroomAni loop"}},
       2.33},
      {25,
       "tap mushroomPlateAfterCutting",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb cuttingMushroomW"},
        {1, "sound pastaMaker/put_in_plate.mp3"},
        {2.33, "stopSounds"},
        {2.33, "sound pop_up_open.mp3"},
        {2.33, "clip pizza.csb cheeseCome loop"},
        {3.33, "clip pizza.csb cheeseAni loop"}},
       3.33},
      {26,
       "tap cheesePlate",
       {{0, "pause indication.csb 0"},
        {0, "visible cheesePlate false"},
        {0, "clip pizzaChef.csb ani6"},
        {0, "sound pastaMaker/add_cheese.mp3 loop"},
        {5.17, "stopSounds"},
        {5.17, "celebrate"},
        {5.17, "clip pizzaChef.csb breathing loop"},
        {6.17, "sound pop_up_open.mp3"},
        {6.17, "clip pizza.csb ketchapCome"},
        {7.17, "clip pizza.csb ketchapAni loop"}},
       7.17},
      {27,
       "tap ketchap",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb ketchapW"},
        {0, "sound pastaMaker/add_sauce.mp3 loop"},
        {3, "stopSounds"},
        {3, "celebrate"},
        {4, "sound sounds/pop_up_open.mp3"},
        {4, "clip pizza.csb saltCome"},
        {5, "clip pizza.csb saltAni loop"}},
       5},
      {28,
       "tap salt",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb saltW"},
        {0, "sound pastaMaker/salt.mp3 loop"},
        {3.33, "stopSounds"},
        {3.33, "celebrate"},
        {3.33, "sound sounds/pop_up_close.mp3"},
        {4.33, "clip pizza.csb blackPepperCome"},
        {4.33, "sound sounds/pop_up_open.mp3"},
        {5.33, "clip pizza.csb blackPepperAni loop"}},
       5.33},
      {29,
       "tap blackPepper",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb blackPepperW"},
        {0, "sound pastaMaker/salt.mp3 loop"},
        {3.66, "stopSounds"},
        {3.66, "celebrate"},
        {3.66, "sound sounds/pop_up_close.mp3"},
        {4.66, "sound sounds/pop_up_open.mp3"},
        {4.66, "clip pizza.csb ovenCome"},
        {5.66, "clip pizza.csb ovenAni loop"}},
       5.66},
      {30,
       "tap douOnTable",
       {{0, "pause indication.csb 0"},
        {0, "clip pizza.csb ovenOpen"},
        {0, "sound pizza/door_open.mp3"},
        {2, "sound pizza/pizza_oven_working.mp3 loop"},
        {2, "clip pizza.csb timerAni"},
        {8.66, "stopSounds"},
        {8.66, "sound pizza/oven_ready.mp3"},
        {8.66, "clip pizza.csb ovenAni2 loop"}},
       8.66},
      {31,
       "tap ovenBack",
       {{0, "pause indication.csb 0"},
        {0, "sound pizza/door_open.mp3"},
        {0, "clip pizza.csb pizzaBackOnTable"},
        {3.33, "celebrate"},
        {4.33, "sound sounds/when-finalized.mp3"},
        {4.33, "sound sounds/completion.mp3"},
        {4.33, "clip levelUp.csb ani1"}},
       0},
  };
  return table;
}

// Writes out the "celebrate" shorthand, which never occurs in a trace, as the two lines it stands
// for. They take its place at the same time, so {3, "celebrate"} followed by a clip at 3 becomes
// sound, particle, clip, and orderFaults can still check that sequence.
std::vector<Timed> expanded(const std::vector<Timed>& lines) {
  std::vector<Timed> out;
  for (const Timed& line : lines) {
    // An ordinary line is copied unchanged.
    if (line.what != "celebrate") {
      out.push_back(line);
      continue;
    }
    out.push_back({line.t, "sound sounds/completion.mp3"});
    out.push_back({line.t, "particle misc/particles/explosion__.plist reset"});
  }
  return out;
}

// Effects of one callback come in the order written: among the lines of each frame, those
// the row expects there appear in the row's order.
std::string orderFaults(const std::vector<Timed>& actual, double origin,
                        const std::vector<Timed>& expected) {
  // Expected texts grouped by the frame in which they are due. Offsets that round up to the same
  // frame fall into one group and keep the row's order, as the lines are added in that order.
  std::map<double, std::vector<std::string>> wanted;
  for (const Timed& line : expected)
    wanted[testing_support::frameAtOrAfter(origin + line.t)].push_back(line.what);
  std::string faults;
  for (const auto& [at, lines] : wanted) {
    // The names due in this frame. Lines the row does not mention may stand between them in the
    // trace and are ignored.
    const std::set<std::string> named(lines.begin(), lines.end());
    std::vector<std::string> seen;
    for (const Timed& got : actual)
      if (std::abs(got.t - at) < 1e-6 && named.count(got.what)) seen.push_back(got.what);
    // The comparison needs the same lines in the same number and order. If A, B is wanted, a trace
    // of A, X, B passes, while B, A or A, A, B is reported. An empty result means that every frame
    // agrees.
    if (seen != lines) faults += "order at " + std::to_string(at) + " differs\n";
  }
  return faults;
}

// The running scene holds the pizza as its first child. The result refers to an object owned by
// that scene, so it must not be used after the run has changed to another scene.
GamePlayScenePizza& pizzaOf(SimRun& run) {
  auto* pizza = dynamic_cast<GamePlayScenePizza*>(run.scene()->children().front().get());
  // The pointer cast gives null for another type, which is turned into an exception with a
  // readable message.
  if (pizza == nullptr) throw std::runtime_error("the running scene is not the pizza");
  return *pizza;
}

// Wants the given step enabled and each other one disabled, so a step left on after its turn is
// noticed as well as one that comes too early. The bound 31 is the number of the last row and has
// to grow with the table.
bool onlyEnabled(GamePlayScenePizza& pizza, int step) {
  for (int n = 1; n <= 31; ++n)
    if (pizza.steps().isEnabled(n) != (n == step)) return false;
  return true;
}

// Finds a child of the layout root by name. An unknown name throws, so callers can use the
// reference without a check of their own.
engine::Node& node(GamePlayScenePizza& pizza, const std::string& name) {
  engine::Node* found = pizza.layoutRoot()->childByName(name);
  if (found == nullptr) throw std::runtime_error("no node " + name);
  return *found;
}

// The steps that tap a knife, each with the board whose motion is watched while its row plays.
const std::map<int, std::string> kBoardOfKnife = {
    {15, "basilCutting"}, {17, "tomatoCutting"}, {19, "onionCutting"}, {21, "mushroomCutting"}};

// The boards' own motions and the cheese's fade, looked at while their rows play (never past
// the moment the next step is enabled).
void lookAtMotions(SimRun& run, GamePlayScenePizza& pizza, const Row& row) {
  // Called right after the row's script, with the clock still at the moment of the tap. The waits
  // below must add up to less than the row's nextEnabledAfter, or the timing check that follows in
  // the test would see the next step too late.
  if (const auto knife = kBoardOfKnife.find(row.step); knife != kBoardOfKnife.end()) {
    engine::Node& board = node(pizza, knife->second);
    // The row before has opened the board, and this step was enabled a second after that tap. By
    // now it must have full size and stand at the origin.
    EXPECT_NEAR(board.scaleX(), 1, 1e-9) << board.name() << " opened in one second";
    EXPECT_NEAR(board.position().x, 0, 1e-9) << board.name();
    EXPECT_NEAR(board.position().y, 0, 1e-9) << board.name();
    // The close sound comes at 2.33 s and the next step at 3.33 s, so 2.9 s is 0.57 s into the
    // closing. An even shrink leaves a scale of about 0.43, well between the two bounds, whereas a
    // board that vanished at once or had not begun to shrink would fall outside them.
    run.wait(2.9);
    EXPECT_GT(board.scaleX(), 0.2) << board.name() << " shrinks over a whole second";
    EXPECT_LT(board.scaleX(), 0.8) << board.name();
  }
  if (row.step == 26) {
    // The cheese is looked up below the dough on the table, not below the layout root. It must
    // start out invisible.
    engine::Node& cheese = *node(pizza, "douOnTable").childByName("cheese");
    EXPECT_EQ(cheese.opacity(), 0);
    run.wait(2.6);
    // Halfway through the fade: 255 * 2.6 / 5.17 is about 128, and the tolerance of 3 leaves room
    // for rounding and frame steps.
    EXPECT_NEAR(cheese.opacity(), 255 * 2.6 / 5.17, 3) << "fades in over 5.17 s";
    // Makes 5.2 s in all, just past the end of the fade at 5.17 s and before the next step at 7.17
    // s.
    run.wait(2.6);
    EXPECT_EQ(cheese.opacity(), 255);
  }
}

// Centre of a node in world coordinates, the same measure that expectTarget applies to the touched
// node. The search starts at the running scene, and an unknown path throws.
engine::Vec2 centreOf(SimRun& run, const std::string& path) {
  const engine::Node* node = engine::findByPath(*run.scene(), path);
  if (node == nullptr) throw std::runtime_error("no node " + path);
  return node->worldBoundingBox().center();
}

// Where the player's finger first lands lies on screen, clear of the button column, and it is
// the one thing autoplay is offered (a drag ending where the finger lifts).
void expectTarget(SimRun& run, GamePlayScenePizza& pizza, const Row& row) {
  // Without a line break find returns npos and substr keeps the whole text, so a single tap needs
  // no case of its own.
  const std::string first = row.play.substr(0, row.play.find('\n'));
  // What follows the first space: "tap basilCutting/knife" gives "basilCutting/knife", and "down
  // jug" gives "jug".
  const std::string path = first.substr(first.find(' ') + 1);
  const engine::Node* target = engine::findByPath(*run.scene(), path);
  // An assertion in a helper returns from the helper only. The test records the failure and still
  // goes on to play the row.
  ASSERT_NE(target, nullptr) << path;
  // The whole box has to fit, not just its centre. The right limit is 880, to the left of the
  // button tapped at x 926.59 early in the test.
  const engine::Rect box = target->worldBoundingBox();
  EXPECT_GE(box.minX(), 0) << path;
  EXPECT_LT(box.maxX(), 880) << path;
  EXPECT_GE(box.minY(), 0) << path;
  EXPECT_LE(box.maxY(), 640) << path;

  const auto offers = pizza.offers();
  // There must be exactly one offer, as the checks below read the first element.
  ASSERT_EQ(offers.size(), 1u) << "step " << row.step;
  EXPECT_EQ(offers[0].at, box.center()) << "step " << row.step;
  // True if the line starts with "down ", as the search is held to position 0.
  const bool drag = first.rfind("down ", 0) == 0;
  // A drop point must be offered for a drag and must be absent for a tap.
  ASSERT_EQ(offers[0].dragTo.has_value(), drag) << "step " << row.step;
  if (drag) {
    // The word after the last space names the node where the finger lifts: "up jugW" gives "jugW".
    // The offered drop point must be its centre.
    EXPECT_EQ(*offers[0].dragTo, centreOf(run, row.play.substr(row.play.rfind(' ') + 1)));
  }
}

// Each row is played in turn while its target, the enabled step and the timing are checked live.
// The sounds and clips are compared afterwards in one pass over the recorded trace, with the start
// times kept during play.
TEST(PizzaPlay, FromTheStartPopupToTheLevelEndPopupAsTheTablesSay) {
  SimRun run("GamePlayScenePizza");
  GamePlayScenePizza& pizza = pizzaOf(run);

  // The 10 s are a limit, not the expected time; the next line demands 4.5 s, the moment of the
  // first hint.
  ASSERT_TRUE(run.waitUntil([&] { return pizza.steps().isEnabled(1); }, 10));
  EXPECT_NEAR(run.now(), 4.5, 1e-9);
  // One above the 11 that the drag test sees on a carried item, so the hint is drawn over it.
  EXPECT_EQ(node(pizza, "indication").localZ(), 12);
  const auto start = testing_support::timedLines(run.events());
  // missingLines gives an empty text if all lines are there. Comparing with "" rather than testing
  // a flag makes a failure print what is missing.
  EXPECT_EQ(testing_support::missingLines(start, 0,
                                          {{0, "visible pizza true"},
                                           {0, "sound sounds/pop_up_open.mp3"},
                                           {0, "clip pizza.csb startPopUpCome"},
                                           {0, "clip pizzaChef.csb breathing loop"},
                                           {0, "pause indication.csb 0"},
                                           {0, "clip pizzaGirl.csb breathing"},
                                           {0.5, "sound sounds/speaking/2.mp3"},
                                           {3, "sound sounds/pop_up_close.mp3"},
                                           {3, "clip pizza.csb startPopUpBack"},
                                           {3.33, "clip pizzaGirl.csb ani1"},
                                           {3.5, "sound decoration-apply.mp3"},
                                           {3.5, "clip pizza.csb tableCome"},
                                           {4.5, "clip indication.csb fridgeOpen loop"}}),
            "");

  // The fourth button is the rate-us button; the touch goes on and claims nothing more.
  run.script("tap 926.59 403.5");
  // The time is read after the tap, which works because a touch does not move the clock. That the
  // tap left the first step enabled is checked at the start of the loop below.
  EXPECT_EQ(testing_support::missingLines(
                testing_support::timedLines(run.events()), run.now(),
                {{0, "sound sounds/selection.mp3"},
                 {0, "url https://play.google.com/store/apps/details?id=com.Quillmoor.Panfable"}}),
            "");

  // Start time of each row, under the row's index. The comparisons after the loop measure their
  // offsets from it.
  std::vector<double> playedAt;
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const Row& row = rows()[i];
    ASSERT_TRUE(onlyEnabled(pizza, row.step)) << "step " << row.step;
    // Has to come before the script, since playing a row can hide its target: tapping "tomato"
    // makes the tomato invisible at once.
    expectTarget(run, pizza, row);
    // Taken before the script runs, so a drag counts from its "down" and not from the drop.
    playedAt.push_back(run.now());
    run.script(row.play);
    lookAtMotions(run, pizza, row);
    // After the last row no step follows, and the access to the next row would run past the table.
    if (i + 1 == rows().size()) break;
    const int next = rows()[i + 1].step;
    // The limit of 20 s is far above the longest gap in the table, 8.66 s after step 30, so it is
    // reached only if the step never comes.
    ASSERT_TRUE(run.waitUntil([&] { return pizza.steps().isEnabled(next); }, 20))
        << "step " << next << " never enabled";
    // A step can only become enabled on a frame, so the offset from the table is first moved up to
    // one. The 1e-6 then covers nothing but rounding.
    EXPECT_NEAR(run.now(), testing_support::frameAtOrAfter(playedAt.back() + row.nextEnabledAfter),
                1e-6)
        << "step " << next << " enabled late or early";
  }
  // Passes the last row's final effects at 4.33 s, so that they are in the trace before it is
  // read.
  run.wait(4.4);
  EXPECT_TRUE(pizza.finished());

  // Each board rests where it closed, shrunk to nothing, beside its plate of chopped topping.
  const std::map<std::string, std::pair<engine::Vec2, std::string>> closed = {
      {"basilCutting", {{126, 200}, "basilPlateAfterCutting"}},
      {"tomatoCutting", {{150, 100}, "tomatoPlateAfterCutting"}},
      {"onionCutting", {{350, 200}, "onionPlateAfterCutting"}},
      {"mushroomCutting", {{450, 128}, "mushroomPlateAfterCutting"}}};
  // A scale of exactly 0 is demanded, while the position may differ by rounding.
  for (const auto& [board, where] : closed) {
    EXPECT_EQ(node(pizza, board).scaleX(), 0) << board;
    EXPECT_NEAR(node(pizza, board).position().x, where.first.x, 1e-9) << board;
    EXPECT_NEAR(node(pizza, board).position().y, where.first.y, 1e-9) << board;
  }

  // Everything the child put on the pizza is still on it, and in full.
  for (const char* layer : {"cheese", "basilOnPizza", "tomatoOnPizza", "onionOnPizza",
                            "mushroomOnPizza", "sauceOnPizza", "seasoningOnPizza"}) {
    // The toppings are looked up below the dough, to which they must stay attached.
    const engine::Node* added = engine::findByPath(node(pizza, "douOnTable"), layer);
    ASSERT_NE(added, nullptr) << layer;
    EXPECT_EQ(added->opacity(), 255) << layer;
  }

  // Read once, after the whole play, so that effects late in a row are included.
  const auto lines = testing_support::timedLines(run.events());
  for (std::size_t i = 0; i < rows().size(); ++i) {
    const auto expected = expanded(rows()[i].then);
    // Presence at the right time and order within a frame are separate checks, so a failure tells
    // which of the two went wrong.
    EXPECT_EQ(testing_support::missingLines(lines, playedAt[i], expected), "")
        << "step " << rows()[i].step;
    EXPECT_EQ(orderFaults(lines, playedAt[i], expected), "") << "step " << rows()[i].step;
  }

  // Every action and arrival clip plays exactly once: early taps never fire a step.
  std::map<std::string, int> plays;
  // Counts equal texts over the whole trace, whatever their time. A step fired twice would
  // therefore show up even far from its own row.
  for (const auto& line : lines) ++plays[line.what];
  for (const Row& row : rows()) {
    for (const Timed& line : row.then) {
      // Looping clips are left out by the suffix in their text: "clip pizza.csb oilW" is counted,
      // "clip pizza.csb oilAni loop" is not. The early tap on the blender in row 10 is covered
      // here, as a second "blenderW" would make its count 2.
      const bool once = line.what.find(" loop") == std::string::npos;
      if (once && line.what.rfind("clip pizza.csb ", 0) == 0) {
        EXPECT_EQ(plays[line.what], 1) << line.what;
      }
    }
  }
  // The loop above looks at clips of "pizza.csb" only, so the chef's own action is counted
  // separately.
  EXPECT_EQ(plays["clip pizzaChef.csb ani6"], 1);

  // The pizza's finish sends nothing to the host.
  for (const auto& e : run.eventsSince(playedAt.front())) {
    EXPECT_NE(e.kind, "bridge") << testing_support::brief(e);
    if (e.kind == "log") {
      // These log texts tell of nodes or clips that were not found. Such a lookup need not stop
      // the play, so it is searched for here.
      EXPECT_EQ(e.text("text").find("no node"), std::string::npos) << e.text("text");
      EXPECT_EQ(e.text("text").find("no clip"), std::string::npos) << e.text("text");
      EXPECT_EQ(e.text("text").find("missing"), std::string::npos) << e.text("text");
    }
  }

  // Finished: a touch on a target does not reach the scene any more, while the popup's own
  // buttons work once its panel is in: next leads from the pizza to the cake.
  const double late = run.now();
  run.script("tap ovenBack");
  // A step that fired again would show by its burst of particles. The events are read before the
  // wait below, so they hold only what the touch caused at once.
  for (const auto& e : run.eventsSince(late)) EXPECT_NE(e.kind, "particle");
  // Together with the 4.4 s above this makes 6.1 s since the last play, about 1.77 s after the
  // popup's clip began at 4.33 s.
  run.wait(1.7);
  const double next = run.now();
  run.script("tap next");
  // Measured from the time noted just before the tap, so sound and scene change must both come in
  // that same frame.
  EXPECT_EQ(testing_support::missingLines(
                testing_support::timedLines(run.events()), next,
                {{0, "sound sounds/selection.mp3"}, {0, "scene GamePlaySceneCake"}}),
            "");
}

}  // namespace
