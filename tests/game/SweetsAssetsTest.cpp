// The cake's and the ice cream's layouts hold every name the two scenes use, and lay their
// targets out where a finger can reach each one alone.
#include <gtest/gtest.h>

#include <map>

#include "DishPlay.hpp"
#include "cooking/cake/GamePlaySceneCake.hpp"
#include "cooking/iceCream/GamePlaySceneIceCream.hpp"
#include "engine/content/Layout.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/NodePath.hpp"
#include "engine/nodes/Sprite.hpp"

using dish_play::DishPlay;
using testing_support::SimRun;

namespace {

// The clips asked of the idle characters of both dishes: the cake's boy, girl and chef and the ice
// cream's chef.
const char* const kIdleClips[] = {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"};

// Every target of the table is in the layout and every clip it plays in its timeline; a clip
// played once shows its last frame at least a frame before the next callback, which finds
// the next target where the clip left it.
void expectStepNames(DishScene& dish, const std::map<std::string, std::string>& timelineFiles) {
  // Keyed by the name that the clips of the step table carry, such as "main" or "cutting1", not by
  // the file.
  std::map<std::string, engine::Ref<engine::Timeline>> timelines;
  for (const auto& [id, file] : timelineFiles) timelines[id] = engine::Layout::loadTimeline(file);
  // `room` is the time until the next callback of the step. The fatal assertion inside leaves only
  // this lambda, so the remaining groups and steps are still checked.
  auto expectClips = [&](const std::vector<cooking::Effect>& effects, double room) {
    for (const cooking::Effect& effect : effects) {
      // An effect can also be a sound, a flag or the like; those name no clip and are passed over.
      const auto* clip = std::get_if<cooking::Clip>(&effect);
      if (clip == nullptr) continue;
      // For a name missing from the map this adds an empty reference, which the next line then
      // reports.
      const engine::Ref<engine::Timeline>& timeline = timelines[clip->timeline];
      ASSERT_TRUE(timeline) << "no timeline " << clip->timeline;
      EXPECT_TRUE(timeline->hasClip(clip->clip)) << clip->timeline << " has no " << clip->clip;
      // A loop has no last frame to wait for.
      if (clip->loop) continue;
      // With a wait of 1 s the clip may last at most 1 s less one frame. The 1e-9 keeps rounding
      // from failing a clip that fits exactly.
      EXPECT_LE(timeline->clipDuration(clip->clip), room - engine::kFrameSeconds + 1e-9)
          << clip->clip;
    }
  };
  for (const cooking::Step& step : dish.steps().table()) {
    SCOPED_TRACE("step " + std::to_string(step.number));
    EXPECT_NE(dish.steps().targetNode(step.number), nullptr);
    const auto& then = step.then;
    // The effects of the tap have until the first callback; without callbacks there is no limit.
    expectClips(step.atOnce, then.empty() ? engine::kForever : then.front().wait);
    // A group's own wait lies before it, so its clips are bounded by the wait of the group after
    // it. The last group has no successor and gets no limit.
    for (std::size_t i = 0; i < then.size(); ++i)
      expectClips(then[i].effects, i + 1 < then.size() ? then[i + 1].wait : engine::kForever);
  }
}

void expectTimelineClips(const std::string& file, const std::vector<std::string>& clips) {
  const engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(file);
  ASSERT_TRUE(timeline) << file;
  for (const std::string& clip : clips) EXPECT_TRUE(timeline->hasClip(clip)) << file << " " << clip;
}

// A cast of a null pointer gives null again, so one check covers both a missing node and one that
// is no sprite. The kind matters because pictures can only be put on sprites.
void expectSprites(engine::Node* root, const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    EXPECT_NE(dynamic_cast<engine::Sprite*>(engine::findByPath(*root, path)), nullptr)
        << path << " is missing or no sprite";
}

// Looks among the direct children of the root by plain name; names with a slash go through
// `findByPath` instead.
void expectNodes(engine::Node* root, const std::vector<std::string>& names) {
  for (const std::string& name : names) EXPECT_NE(root->childByName(name), nullptr) << name;
}

// The count starts at 0: `numbered("grid/", 3)` gives grid/0, grid/1 and grid/2.
std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Every node is on screen, left of the button column, and overlaps none of the others.
void expectApart(engine::Node* root, const std::vector<std::string>& paths) {
  // Grows in step with `paths`, so `boxes[i]` belongs to `paths[i]`; the fatal check on a missing
  // node keeps the two from slipping apart.
  std::vector<engine::Rect> boxes;
  for (const std::string& path : paths) {
    engine::Node* node = engine::findByPath(*root, path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Rect box = node->worldBoundingBox();
    // The screen is 640 high, and 880 is where the button column is taken to begin.
    EXPECT_TRUE(box.minX() >= 0 && box.maxX() < 880 && box.minY() >= 0 && box.maxY() <= 640)
        << path << " lies outside the reach of a finger";
    // Compares with the earlier boxes only, which meets each pair once. The comparisons are
    // strict, so boxes that merely share an edge pass.
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_FALSE(box.minX() < boxes[i].maxX() && boxes[i].minX() < box.maxX() &&
                   box.minY() < boxes[i].maxY() && boxes[i].minY() < box.maxY())
          << path << " overlaps " << paths[i];
    boxes.push_back(box);
  }
}

// Fires the chain step by step; each enabled target's centre lies inside no other target.
void expectStepTargetsApart(SimRun& run, DishScene& dish) {
  const cooking::StepTable& table = dish.steps().table();
  for (const cooking::Step& step : table) {
    // Fatal, since a step that never comes up would let every later one wait out its 12 s as well.
    ASSERT_TRUE(run.waitUntil([&] { return dish.steps().isEnabled(step.number); }, 12))
        << "step " << step.number;
    // Measured at the moment the step is enabled, because the clips move the targets about and
    // only the layout the player sees then counts.
    const engine::Vec2 centre = dish.steps().targetNode(step.number)->worldBoundingBox().center();
    for (const cooking::Step& other : table) {
      engine::Node* node = dish.steps().targetNode(other.number);
      // Steps may share a node, and a target is no obstacle to itself.
      if (node == dish.steps().targetNode(step.number)) continue;
      EXPECT_FALSE(node->worldBoundingBox().contains(centre))
          << "step " << step.number << "'s target lies inside step " << other.number << "'s";
    }
    // Fired directly, not tapped, so the chain goes on even when a target is covered and all
    // overlaps are reported in one run.
    dish.steps().fire(step.number);
  }
}

TEST(SweetsAssets, TheCakeFindsEveryNameItUses) {
  SimRun run("GamePlaySceneCake");
  DishPlay play{run, {}};
  // The cast to a reference throws if another scene is running, so the test cannot go on with the
  // wrong dish.
  auto& cake = dynamic_cast<GamePlaySceneCake&>(play.dish());
  engine::Node* root = cake.layoutRoot();
  expectStepNames(cake, {{"main", "cake.csb"}});
  expectNodes(root, {"boy", "girl", "chef", "curtan1", "curtan2", "ship", "startPopUp"});
  EXPECT_NE(engine::findByPath(*root, "startPopUp/plate/cake"), nullptr);
  for (const char* file : {"cakeBoy.csb", "cakeGirl.csb", "cakeChef.csb"})
    expectTimelineClips(file, {std::begin(kIdleClips), std::end(kIdleClips)});
  expectTimelineClips("curtain.csb", {"ani1"});
  expectTimelineClips("cake.csb", {"startPopUpCome", "startPopUpBack", "chocklateAni",
                                   "birthdayCakeCome", "birthdayCakeBack", "charismasCakeCome",
                                   "charismasCakeBack", "weddingCakeCome", "weddingCakeBack"});
  struct Stage {
    std::string buttons, grid, cake, confirm;
  };
  // The names follow no common pattern from stage to stage, so each stage spells out its own:
  // button prefix, grid, cake and confirm button.
  for (const Stage& s : {Stage{"btn", "grid", "birthDayCake", "tick"},
                         Stage{"b", "christmasGrid", "chrismasCake", "christmasTick"},
                         Stage{"bw", "weddingGrid", "weddingCake", "weddingTick"}}) {
    expectNodes(root, numbered(s.buttons, 4));
    expectNodes(root, {s.grid, s.confirm});
    expectSprites(root, numbered(s.grid + "/", 6));
    // The cake is checked along with its three layers, because it is a sprite that takes pictures
    // as well.
    expectSprites(root, {s.cake, s.cake + "/0", s.cake + "/1", s.cake + "/2"});
  }
  // Comes after the name checks, since it plays the chain through and changes the scene.
  expectStepTargetsApart(run, cake);
  EXPECT_EQ(play.missingNames(), std::vector<std::string>{});
}

TEST(SweetsAssets, TheCakeStagesLayTheirButtonsOutApart) {
  SimRun run("GamePlaySceneCake");
  DishPlay play{run, {}};
  auto& cake = dynamic_cast<GamePlaySceneCake&>(play.dish());
  ASSERT_TRUE(play.waitForStep(1));
  // Fired without the steps between, which saves playing the whole chain; the first stage must
  // then open within 3 s.
  cake.steps().fire(17);
  const char* const buttons[] = {"btn", "b", "bw"};
  const char* const grids[] = {"grid", "christmasGrid", "weddingGrid"};
  const char* const confirms[] = {"tick", "christmasTick", "weddingTick"};
  for (int stage = 0; stage < 3; ++stage) {
    ASSERT_TRUE(run.waitUntil([&] { return cake.stageOpen(stage); }, 3));
    run.wait(1);  // the stage has come in
    // Four buttons, six cells and the confirm button: eleven boxes that must all lie apart.
    std::vector<std::string> targets = numbered(buttons[stage], 4);
    for (const std::string& cell : numbered(std::string(grids[stage]) + "/", 6))
      targets.push_back(cell);
    targets.push_back(confirms[stage]);
    expectApart(cake.layoutRoot(), targets);
    // Confirming a stage opens the next one, which the following round waits for.
    run.script(std::string("tap ") + confirms[stage]);
  }
}

TEST(SweetsAssets, TheIceCreamFindsEveryNameItUses) {
  SimRun run("GamePlaySceneIceCream");
  DishPlay play{run, {}};
  auto& iceCream = dynamic_cast<GamePlaySceneIceCream&>(play.dish());
  engine::Node* root = iceCream.layoutRoot();
  std::map<std::string, std::string> files{{"main", "iceCream.csb"}};
  // Pairs cutting1 with iceCreamCutting1.csb, and so on up to 5.
  for (int k = 1; k <= 5; ++k)
    files["cutting" + std::to_string(k)] = "iceCreamCutting" + std::to_string(k) + ".csb";
  expectStepNames(iceCream, files);
  expectNodes(root, {"chef", "curtain", "car", "startPopUp", "grid", "tick"});
  expectNodes(root, {"cutting1", "cutting2", "cutting3", "cutting4", "cutting5"});
  expectNodes(root, numbered("btn", 5));
  EXPECT_NE(engine::findByPath(*root, "startPopUp/plate/iceCream"), nullptr);
  expectTimelineClips("iceCreamchef.csb", {std::begin(kIdleClips), std::end(kIdleClips)});
  expectTimelineClips("iceCreamCurtain.csb", {"ani1"});
  for (int k = 1; k <= 5; ++k)
    expectTimelineClips("iceCreamCutting" + std::to_string(k) + ".csb", {"knifeAni", "knifeW"});
  expectTimelineClips("iceCream.csb",
                      {"startPopUpCome", "startPopUpBack", "milkAni", "coneBackAndComplete"});
  expectSprites(root, numbered("grid/", 12));
  // The layers skip 2 because the pictures of item2 go on `decoCone` itself.
  expectSprites(root, {"decoCone", "decoCone/0", "decoCone/1", "decoCone/3", "decoCone/4"});
  // Has to come before the wait below: firing the last step is what leads on to the decoration.
  expectStepTargetsApart(run, iceCream);
  ASSERT_TRUE(run.waitUntil([&] { return iceCream.decorating(); }, 4));
  run.wait(1);  // the decoration has come in
  // Each category is opened once before the boxes are measured. A sprite takes the size of its
  // picture, so the cells are measured after the switching and not as the layout first had them.
  for (int c = 0; c < 5; ++c) run.script("tap btn" + std::to_string(c));
  // Five buttons, twelve cells and the tick: eighteen boxes.
  std::vector<std::string> targets = numbered("btn", 5);
  for (const std::string& cell : numbered("grid/", 12)) targets.push_back(cell);
  targets.push_back("tick");
  expectApart(root, targets);
  EXPECT_EQ(play.missingNames(), std::vector<std::string>{});
}

}  // namespace
