// The hot dog's and the spaghetti's layouts hold every node and clip their scenes use, and
// every clip a step plays once ends at least a frame before the step's next callback.
#include <gtest/gtest.h>

#include <map>

#include "DishPlay.hpp"
#include "engine/content/Layout.hpp"
#include "engine/nodes/NodePath.hpp"
#include "overlays/exitMenu.hpp"

using testing_support::SimRun;

namespace {

struct DishAssets {
  std::string scene;
  std::string layout;
  std::vector<std::string> nodes;                         // paths below the layout root
  std::map<std::string, std::vector<std::string>> clips;  // by timeline file
};

std::vector<std::string> idleClips() {
  return {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"};
}

std::vector<DishAssets> savouryDishes() {
  return {
      {"GamePlaySceneHotDog",
       "hotDog.csb",
       {"chef", "car", "bird", "grid", "startPopUp/plate/hotDog", "rateUs/bg/rateUs",
        "rateUs/bg/later"},
       {{"hotDog.csb", {"startPopUpCome", "startPopUpBack", "knife1Ani", "item0Ani"}},
        {"rateUs.csb", {"ani1", "ani2"}},
        {"car.csb", {"ani1"}},
        {"bird.csb", {"ani1"}},
        {"hotDogChef.csb", idleClips()}}},
      {"GamePlaySceneSpaghetti",
       "spaghetti.csb",
       {"chef", "boy", "girl", "car", "bird", "grid", "startPopUp/plate/spaghetti"},
       {{"spaghetti.csb",
         {"startPopUpCome", "startPopUpBack", "waterBottleCome", "waterBottleAni"}},
        {"car.csb", {"ani1"}},
        {"bird.csb", {"ani1"}},
        {"spaghettiChef.csb", idleClips()},
        {"spaghettiBoy.csb", idleClips()},
        {"spaghettiGirl.csb", idleClips()}}},
  };
}

TEST(SavouryAssets, EveryNameTheScenesUseIsInTheirLayouts) {
  for (const DishAssets& dish : savouryDishes()) {
    SCOPED_TRACE(dish.scene);
    SimRun run(dish.scene);
    dish_play::DishPlay play{run, {}};
    engine::Node* root = play.dish().layoutRoot();
    ASSERT_NE(root, nullptr);
    for (const std::string& path : dish.nodes)
      EXPECT_NE(engine::findByPath(*root, path), nullptr) << path;
    for (const auto& [file, clips] : dish.clips) {
      const engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(file);
      ASSERT_TRUE(timeline) << file;
      for (const std::string& clip : clips)
        EXPECT_TRUE(timeline->hasClip(clip)) << file << " " << clip;
    }

    const engine::Ref<engine::Timeline> main = engine::Layout::loadTimeline(dish.layout);
    ASSERT_TRUE(main);
    for (const cooking::Step& step : play.dish().steps().table()) {
      SCOPED_TRACE("step " + std::to_string(step.number));
      EXPECT_NE(play.dish().steps().targetNode(step.number), nullptr);
      // Each clip played once must have shown its last frame before the next callback plays
      // the timeline's next clip: the next target is hit where the clip leaves it.
      std::vector<std::pair<const std::vector<cooking::Effect>*, double>> moments = {
          {&step.atOnce, step.then.empty() ? 0 : step.then.front().wait}};
      for (std::size_t i = 0; i < step.then.size(); ++i)
        moments.push_back(
            {&step.then[i].effects, i + 1 < step.then.size() ? step.then[i + 1].wait : 1e9});
      for (const auto& [effects, room] : moments)
        for (const cooking::Effect& effect : *effects) {
          const auto* clip = std::get_if<cooking::Clip>(&effect);
          if (clip == nullptr) continue;
          EXPECT_EQ(clip->timeline, "main");
          EXPECT_TRUE(main->hasClip(clip->clip)) << clip->clip;
          if (!clip->loop) {
            EXPECT_LE(main->clipDuration(clip->clip), room - engine::kFrameSeconds + 1e-9)
                << clip->clip;
          }
        }
    }
  }
}

// Hit tests ignore visibility, so a prop waiting off-screen must not lie where a sliding
// panel waits: a tap on that panel's button would reach it too.
TEST(SavouryAssets, WaitingPropsStayClearOfTheRestingPanels) {
  for (const DishAssets& dish : savouryDishes()) {
    SCOPED_TRACE(dish.scene);
    SimRun run(dish.scene);
    dish_play::DishPlay play{run, {}};
    std::vector<std::pair<std::string, engine::Rect>> panels;
    for (const auto& child : play.dish().children())
      if (dynamic_cast<exitMenu*>(child.get()) != nullptr)
        panels.push_back({"exit panel", child->findDescendant("bg")->worldBoundingBox()});
    const engine::Ref<engine::Node> levelUp = engine::Layout::loadNode("levelUp.csb");
    ASSERT_TRUE(levelUp);
    for (const char* panel : {"black/bg", "black/gameDone"})
      panels.push_back({panel, engine::findByPath(*levelUp, panel)->worldBoundingBox()});
    if (engine::Node* rating = engine::findByPath(*play.dish().layoutRoot(), "rateUs/bg"))
      panels.push_back({"rating popup", rating->worldBoundingBox()});
    ASSERT_GE(panels.size(), 3u);

    for (const cooking::Step& step : play.dish().steps().table()) {
      const engine::Rect box = play.dish().steps().targetNode(step.number)->worldBoundingBox();
      for (const auto& [name, rest] : panels)
        EXPECT_FALSE(box.intersects(rest)) << step.target.node << " waits under the " << name;
    }
  }
}

}  // namespace
