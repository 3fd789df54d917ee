// Where a runner finds the game's data: PANFABLE_ASSETS, else beside the program; a folder
// that is not there is said once and the game plays on with placeholders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/PanfableApp.hpp"
#include "platform/runner/AssetRoot.hpp"
#include "platform/runner/Session.hpp"

namespace {

int linesSaying(const std::string& trace, const std::string& words) {
  int count = 0;
  for (std::size_t at = trace.find(words); at != std::string::npos; at = trace.find(words, at + 1))
    ++count;
  return count;
}

TEST(AssetRoot, TheEnvironmentNamesItElseTheBuildTreesLinkBesideTheProgramIsFound) {
  ::setenv("PANFABLE_ASSETS", "/elsewhere/assets", 1);
  EXPECT_EQ(runner::defaultAssetRoot(), "/elsewhere/assets");
  ::unsetenv("PANFABLE_ASSETS");
  const std::filesystem::path found = runner::defaultAssetRoot();
  std::error_code ec;
  EXPECT_TRUE(std::filesystem::is_directory(found / "scenes", ec)) << found;
  EXPECT_TRUE(std::filesystem::equivalent(found, PANFABLE_ASSETS_DIR, ec)) << found;
}

TEST(AssetRoot, AMissingFolderIsSaidOnceAndTheGamePlaysOnWithPlaceholders) {
  runner::SimOptions options;
  options.assets = "/no/such/panfable/assets";
  std::ostringstream trace;
  runner::Session session(options, makePanfableApp, trace);
  session.launch();
  session.runFrames(8 * engine::kFramesPerSecond);
  EXPECT_EQ(linesSaying(trace.str(), "assets: no folder /no/such/panfable/assets"), 1);
  ASSERT_NE(session.engine().stage().runningScene(), nullptr);
  EXPECT_EQ(engine::sceneName(*session.engine().stage().runningScene()), "MainMenu");
}

}  // namespace
