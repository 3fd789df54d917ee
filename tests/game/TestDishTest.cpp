// A sixth dish, the soup of tests/data, added to the game through its list of dishes alone: the
// selection offers it, it plays to its end, the spaghetti's popup leads on to it and its own
// popup, now the last, ends the game; the autoplay plays all six.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "DishPlay.hpp"
#include "app/PanfableApp.hpp"
#include "data/soup/GamePlaySceneSoup.hpp"
#include "platform/runner/Autoplay.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using dish_play::DishPlay;
using testing_support::briefLines;
using testing_support::SimRun;

namespace {

// The game's asset pack with the soup's layout beside it.
struct SoupAssets {
  std::filesystem::path folder = testing_support::makeTempFolder();
  SoupAssets() {
    for (const auto& entry : std::filesystem::directory_iterator(PANFABLE_ASSETS_DIR))
      std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    std::filesystem::create_symlink(std::filesystem::path(PANFABLE_TEST_DATA_DIR) / "soup/soup.csb",
                                    folder / "soup.csb");
  }
  ~SoupAssets() { std::filesystem::remove_all(folder); }
};

std::unique_ptr<engine::Application> gameWithSoup() {
  std::vector<Dish> dishes = DishList::standard().all();
  // The road stands in for the soup's shop on the selection.
  dishes.push_back(
      {"GamePlaySceneSoup", &GamePlaySceneSoup::createScene, "road", "", "scene6", "soup.csb"});
  return std::make_unique<PanfableApp>(DishList(std::move(dishes)));
}

runner::SimOptions soupOptions(const SoupAssets& assets) {
  runner::SimOptions options;
  options.assets = assets.folder.string();
  return options;
}

TEST(TestDish, ChosenOnTheSelectionPlayedToItsEndAndItsPopupEndsTheGame) {
  SoupAssets assets;
  SimRun run("GamePlaySceneSelection", soupOptions(assets), gameWithSoup);
  run.script("wait 1\ntap road\nwait 1.6");
  EXPECT_EQ(briefLines(run.events(), {"scene"}),
            (std::vector<std::string>{"scene GamePlaySceneSelection", "scene GamePlaySceneSoup"}));
  DishPlay play{run, {}};
  const std::pair<int, const char*> steps[] = {{1, "pot"}, {2, "carrots"}, {3, "spoon"}};
  for (const auto& [step, target] : steps) {
    ASSERT_TRUE(play.waitForStep(step)) << target;
    run.script(std::string("tap ") + target);
  }
  run.wait(3.5);
  EXPECT_TRUE(play.dish().finished());
  EXPECT_EQ(play.dish().dishNumber(), 6);
  // The last dish of the list gets the game-end panel, whose home leads back to the selection.
  EXPECT_EQ(briefLines(run.events(), {"clip"}).back(), "clip levelUp.csb ani2");
  run.wait(1.5);
  run.script("tap black/gameDone/home\nwait 1");
  EXPECT_EQ(briefLines(run.events(), {"scene"}).back(), "scene GamePlaySceneSelection");
  EXPECT_EQ(play.missingNames(), std::vector<std::string>{});
}

TEST(TestDish, TheAutoplayPlaysAllSixThroughTheSpaghettisNextButton) {
  SoupAssets assets;
  SimRun run("", soupOptions(assets), gameWithSoup);
  std::ostringstream err;
  ASSERT_EQ(runner::Autoplay(run.session(), err).run(), 0) << err.str();
  EXPECT_TRUE(
      std::regex_search(err.str(), std::regex("autoplay: dish 6 GamePlaySceneSoup finished")))
      << err.str();
  EXPECT_TRUE(std::regex_search(err.str(), std::regex("autoplay: 6 dishes finished"))) << err.str();
  const std::vector<std::string> scenes = briefLines(run.events(), {"scene"});
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(scenes.end() - 3, scenes.end())),
            (std::vector<std::string>{"scene GamePlaySceneSpaghetti", "scene GamePlaySceneSoup",
                                      "scene GamePlaySceneSelection"}));
}

}  // namespace
