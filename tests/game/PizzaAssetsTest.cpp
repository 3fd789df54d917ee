// The pizza's layouts hold every node and clip the scene names, the ingredients rest at their
// homes, and every clip ends before the wait that follows it.
#include <gtest/gtest.h>

#include <map>

#include "cooking/pizza/GamePlayScenePizza.hpp"
#include "engine/content/Layout.hpp"
#include "engine/nodes/NodePath.hpp"
#include "support/SimRun.hpp"

using testing_support::SimRun;

namespace {

// Clip names by the layout file that must hold them. The first test looks up each name, so the
// order within a list is free except for "pizzaGirl.csb": the last test pairs that list by index
// with its own array of waits, so a clip added, removed or moved here needs the same change there.
const std::map<std::string, std::vector<std::string>> kClipsByFile = {
    {"pizza.csb",
     {"startPopUpCome",
      "startPopUpBack",
      "tableCome",
      "fridgeOpen",
      "fridgeClose",
      "flourAni",
      "flourW",
      "waterAni",
      "waterW",
      "haldiAni",
      "haldiW",
      "oilAni",
      "oilW",
      "blenderCome",
      "blenderAni",
      "blenderW",
      "douOnTable",
      "rollerCome",
      "rollerAni",
      "rollerW",
      "cuttingItemsCome",
      "basilAni",
      "tomatoAni",
      "onionAni",
      "mushroomAni",
      "cuttingBasilAni",
      "cuttingBasilW",
      "cuttingTomatoAni",
      "cuttingTomatoW",
      "cuttingOnionAni",
      "cuttingOnionW",
      "cuttingMushroomAni",
      "cuttingMushroomW",
      "cheeseCome",
      "cheeseAni",
      "ketchapCome",
      "ketchapAni",
      "ketchapW",
      "saltCome",
      "saltAni",
      "saltW",
      "blackPepperCome",
      "blackPepperAni",
      "blackPepperW",
      "ovenCome",
      "ovenAni",
      "ovenOpen",
      "timerAni",
      "ovenAni2",
      "pizzaBackOnTable"}},
    {"indication.csb",
     {"fridgeOpen", "jugOnTable", "haldiOnTable", "flourOnTable", "bowlOnTable", "oilOnTable",
      "douOnTable"}},
    {"pizzaChef.csb", {"breathing", "ani6"}},
    {"pizzaGirl.csb", {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"}},
    {"basilCutting.csb", {"knifeAni", "knifeW"}},
    {"tomatoCutting.csb", {"knifeAni", "knifeW"}},
    {"onionCutting.csb", {"knifeAni", "knifeW"}},
    {"mushroomCutting.csb", {"knifeAni", "knifeW"}},
};

// Node paths below the layout root that the scene's own code looks up.
const std::vector<std::string> kNodesOfTheCode = {"startPopUp/plate/pizza",
                                                  "chef",
                                                  "girl",
                                                  "indication",
                                                  "basilCutting/knife",
                                                  "tomatoCutting/knife",
                                                  "onionCutting/knife",
                                                  "mushroomCutting/knife",
                                                  "douOnTable/cheese",
                                                  "cheesePlate",
                                                  "BasilW",
                                                  "tomato",
                                                  "onion",
                                                  "mushroom",
                                                  "basilPlateAfterCutting",
                                                  "tomatoPlateAfterCutting",
                                                  "onionPlateAfterCutting",
                                                  "mushroomPlateAfterCutting",
                                                  "jugW",
                                                  "haldiW",
                                                  "spoon",
                                                  "flourW",
                                                  "bowlBack",
                                                  "bowlFront",
                                                  "oilW"};

// Resting positions as the layout stores them. They are compared exactly, without a tolerance, so
// an item moved in the layout needs its new coordinates here to the last digit. The drag test
// keeps its own copy of the jug's home.
const std::map<std::string, engine::Vec2> kHomes = {{"jug", {223.25, 492.11}},
                                                    {"haldi", {226.31, 413.13}},
                                                    {"flour", {231.96, 303.69}},
                                                    {"bowl", {138.66, 311.89}},
                                                    {"oilBottle", {64.13, 321.42}}};

// Taken from the engine, so the margin in the last test follows the engine's frame length.
constexpr double kFrame = engine::kFrameSeconds;

// Turns the timeline id of a step's clip effect into the file to load. Two ids differ from their
// file's name; the rest only gain the suffix, so "basilCutting" gives "basilCutting.csb". An id
// whose file does not load ends in the exception of timelineOf, not in a silent pass.
std::string fileOf(const std::string& timelineId) {
  if (timelineId == "main") return "pizza.csb";
  if (timelineId == "chef") return "pizzaChef.csb";
  return timelineId + ".csb";  // the hint node and the boards
}

// The member order matters: pizza is initialised from run, so run has to be declared first. Each
// test gets a fresh fixture, with its own run and an empty timeline cache.
struct PizzaAssets : ::testing::Test {
  SimRun run{"GamePlayScenePizza"};
  // The cast is to a reference, so a first child of another type throws std::bad_cast here, before
  // a test body starts.
  GamePlayScenePizza& pizza = dynamic_cast<GamePlayScenePizza&>(*run.scene()->children().front());
  std::map<std::string, engine::Ref<engine::Timeline>> timelines;

  // Loads a file's timeline on first use and hands out the cached one afterwards. The result
  // refers to an object held by the map, so it stays usable while the fixture lives, also when
  // further files are loaded.
  engine::Timeline& timelineOf(const std::string& file) {
    auto& loaded = timelines[file];
    if (!loaded) loaded = engine::Layout::loadTimeline(file);
    // A failed load leaves an empty entry behind, so a later call for the same file tries again.
    // The exception fails the running test with the file's name.
    if (!loaded) throw std::runtime_error("cannot load " + file);
    return *loaded;
  }
};

TEST_F(PizzaAssets, EveryClipAndNodeTheSceneNamesIsThere) {
  // The hand-written lists come first; the step table is walked further down, so a clip named only
  // there is checked as well.
  for (const auto& [file, clips] : kClipsByFile)
    for (const std::string& clip : clips)
      EXPECT_TRUE(timelineOf(file).hasClip(clip)) << file << " " << clip;
  for (const std::string& path : kNodesOfTheCode)
    EXPECT_NE(engine::findByPath(*pizza.layoutRoot(), path), nullptr) << path;
  for (const auto& [item, home] : kHomes) {
    engine::Node* node = pizza.layoutRoot()->childByName(item);
    // An assertion, as the next line dereferences the node; a missing item ends the test here.
    ASSERT_NE(node, nullptr) << item;
    EXPECT_EQ(node->position(), home) << item;
  }
  for (const cooking::Step& step : pizza.steps().table()) {
    EXPECT_NE(pizza.steps().targetNode(step.number), nullptr) << "step " << step.number;
    // A step's effects sit in two places, those that start at once and those of its later beats.
    // They are gathered into one list so that both get the same check. The pointers lead into the
    // step table, which is left alone meanwhile.
    std::vector<const cooking::Effect*> effects;
    for (const auto& e : step.atOnce) effects.push_back(&e);
    for (const auto& beat : step.then)
      for (const auto& e : beat.effects) effects.push_back(&e);
    for (const cooking::Effect* effect : effects) {
      // An effect that is not a clip yields null here and is passed over.
      if (const auto* clip = std::get_if<cooking::Clip>(effect)) {
        EXPECT_TRUE(timelineOf(fileOf(clip->timeline)).hasClip(clip->clip))
            << "step " << step.number << ": " << clip->timeline << " " << clip->clip;
      }
    }
  }
}

// A clip that ran until the very frame in which the next clip of its timeline starts would
// never show its last frame: every clip played once ends at least a frame before that.
TEST_F(PizzaAssets, EveryClipPlayedOnceEndsBeforeTheWaitAfterIt) {
  for (const cooking::Step& step : pizza.steps().table()) {
    // Each group of effects is followed by the next beat's wait.
    std::vector<std::pair<const std::vector<cooking::Effect>*, double>> groups;
    // Group i is what plays just before then[i].wait runs. With two beats, the effects at once are
    // held against the first wait and the first beat's effects against the second. The last beat's
    // effects have no wait after them in the step, so they are not measured, and a step without
    // beats gives no group.
    for (std::size_t i = 0; i < step.then.size(); ++i)
      groups.push_back({i == 0 ? &step.atOnce : &step.then[i - 1].effects, step.then[i].wait});
    for (const auto& [effects, wait] : groups) {
      for (const cooking::Effect& effect : *effects) {
        const auto* clip = std::get_if<cooking::Clip>(&effect);
        // A looping clip has no end to compare with the wait.
        if (clip == nullptr || clip->loop) continue;
        EXPECT_LE(timelineOf(fileOf(clip->timeline)).clipDuration(clip->clip) + kFrame, wait)
            << "step " << step.number << ": " << clip->clip;
      }
    }
  }
  // One wait for each clip of the girl's list, in the same order: "breathing" has 3.33 s, "ani1"
  // 4.33 s. The loop below runs over the clips and indexes this array, so the two must stay
  // equally long.
  const double girlWaits[] = {3.33, 4.33, 2, 2, 2, 2};
  const auto& girlClips = kClipsByFile.at("pizzaGirl.csb");
  for (std::size_t i = 0; i < girlClips.size(); ++i)
    EXPECT_LE(timelineOf("pizzaGirl.csb").clipDuration(girlClips[i]) + kFrame, girlWaits[i])
        << girlClips[i];
}

}  // namespace
