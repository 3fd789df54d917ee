// Autoplay: the whole game from launch through all five dishes and back to the selection, each
// dish reported, a photo per photo dish; a scene that offers nothing stops the run loudly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/runner/Autoplay.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::SimRun;

namespace {

std::vector<std::string> lines(const std::string& text, const std::regex& keep) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, keep)) out.push_back(line);
  return out;
}

int count(const std::vector<std::string>& all, const std::string& line) {
  return static_cast<int>(std::count(all.begin(), all.end(), line));
}

TEST(Autoplay, PlaysEveryDishFromLaunchAndEndsBackAtTheSelection) {
  SimRun run;
  std::ostringstream err;
  ASSERT_EQ(runner::Autoplay(run.session(), err).run(), 0) << err.str();

  const std::vector<std::string> reports = lines(err.str(), std::regex("^autoplay: "));
  const std::vector<std::regex> expected = {
      std::regex("^autoplay: dish 1 GamePlayScenePizza finished at [0-9]+\\.[0-9]{2} s$"),
      std::regex("^autoplay: dish 2 GamePlaySceneCake finished at [0-9]+\\.[0-9]{2} s$"),
      std::regex("^autoplay: dish 3 GamePlaySceneIceCream finished at [0-9]+\\.[0-9]{2} s$"),
      std::regex("^autoplay: dish 4 GamePlaySceneHotDog finished at [0-9]+\\.[0-9]{2} s$"),
      std::regex("^autoplay: dish 5 GamePlaySceneSpaghetti finished at [0-9]+\\.[0-9]{2} s$"),
      std::regex("^autoplay: 5 dishes finished, [0-9]+\\.[0-9]{2} s simulated, "
                 "[0-9]+\\.[0-9]{2} s wall$")};
  ASSERT_EQ(reports.size(), expected.size()) << err.str();
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(std::regex_match(reports[i], expected[i])) << reports[i];

  const std::vector<engine::TraceEvent> events = run.events();
  EXPECT_EQ(briefLines(events, {"scene"}),
            (std::vector<std::string>{"scene Policy", "scene Splash", "scene MainMenu",
                                      "scene GamePlaySceneSelection", "scene GamePlayScenePizza",
                                      "scene GamePlaySceneCake", "scene GamePlaySceneIceCream",
                                      "scene GamePlaySceneHotDog", "scene GamePlaySceneSpaghetti",
                                      "scene GamePlaySceneSelection"}));
  const std::vector<std::string> all = briefLines(events, {"clip", "capture", "bridge"});
  // Four level-end popups and the game-end popup, each left by the button that leads on.
  EXPECT_EQ(count(all, "clip levelUp.csb ani1"), 4);
  EXPECT_EQ(count(all, "clip levelUp.csb ani2"), 1);
  // One photo in each of the cake and the ice cream, saved to the gallery.
  EXPECT_EQ(count(all, "capture GalleryImageName.png"), 2);
  EXPECT_EQ(count(all, R"(bridge {"calling_method_name":"savePhoto"})"), 2);
  // Nothing the code looked up was missing from the asset pack.
  for (const std::string& line : briefLines(events, {"log"}))
    for (const char* fault : {"missing", "no node", "no clip", "log layout "})
      EXPECT_EQ(line.find(fault), std::string::npos) << line;
  EXPECT_EQ(briefLines(events, {"url"}), std::vector<std::string>{});
}

TEST(Autoplay, AStandInDishThatOffersNothingStopsTheRunNamingTheSceneAndTheTime) {
  const std::filesystem::path shots = testing_support::makeTempFolder() / "shots";
  runner::SimOptions options;
  options.screenshotDir = shots.string();
  std::vector<std::string> made;
  SimRun run(
      "", options,
      testing_support::gameWith({testing_support::recordingStandIn("GamePlayScenePizza", made)}));
  std::ostringstream err;
  EXPECT_EQ(runner::Autoplay(run.session(), err).run(), 1);
  // Play at the menu's ready (3.9 s), the pizza's area at the selection's (5.9 s): the stand-in
  // arrives 1 s later and is given 30 s.
  EXPECT_EQ(
      lines(err.str(), std::regex("autoplay")),
      std::vector<std::string>{
          "panfable-sim: autoplay: engine::Layer offered nothing new for 30.00 s, at 36.90 s"});
  EXPECT_EQ(made, std::vector<std::string>{"GamePlayScenePizza"});
  // A screenshot after each of the two taps, captioned with the scene tapped in and the offer.
  EXPECT_TRUE(std::filesystem::exists(shots / "0001.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "0002.png"));
  EXPECT_FALSE(std::filesystem::exists(shots / "0003.png"));
  std::ifstream captions(shots / "captions.tsv");
  std::stringstream text;
  text << captions.rdbuf();
  EXPECT_EQ(text.str(),
            "0001.png\tMainMenu\ttap play\n"
            "0002.png\tGamePlaySceneSelection\ttap GamePlayScenePizza\n");
  std::error_code ec;
  std::filesystem::remove_all(shots.parent_path(), ec);
}

}  // namespace
