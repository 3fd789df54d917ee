// "yes" on either exit confirmation ends the game at once: the touch goes no further, no frame
// follows, the trace ends with the exit and the settings on disk are those in memory.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"

namespace {

struct ExitCase {
  const char* scene;
  // Shows the confirmation; on the main menu the touch gate has opened again by the tap.
  const char* before;
};

std::map<std::string, engine::Settings::Value> storedSettings(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, engine::Settings::Value> values;
  EXPECT_TRUE(engine::Settings::parse(text.str(), values)) << text.str();
  return values;
}

TEST(ExitConfirmed, YesEndsTheGameWithinTheTouch) {
  const std::vector<ExitCase> cases = {
      {"MainMenu", "back\nwait 4.5"},
      {"GamePlaySceneCake", "wait 5\nback\nwait 0.6"},
      {"GamePlaySceneSelection", "wait 1\nback\nwait 0.6"},
  };
  for (const ExitCase& c : cases) {
    const std::filesystem::path writable = testing_support::makeTempFolder();
    runner::SimOptions options;
    options.writable = writable.string();
    {
      testing_support::SimRun run(c.scene, options);
      run.script(c.before);
      run.script("tap bg/yes");
      const auto events = run.events();
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back().kind, "exit") << c.scene;
      const double ended = run.now();
      engine::InputRouter& input = run.engine().input();
      input.touchDown(0, {480, 320});
      input.touchUp(0, {480, 320});
      input.keyReleased(engine::Key::Back);
      for (int frame = 0; frame < 30; ++frame) run.engine().stage().advanceFrame();
      EXPECT_EQ(run.events().size(), events.size()) << c.scene;
      EXPECT_EQ(run.now(), ended) << c.scene;
      const auto stored = storedSettings(writable / "settings.json");
      for (const char* key : {"touchState", "touchStateParentScene", "statusExit"}) {
        const auto it = stored.find(key);
        const bool onDisk = it != stored.end() && std::get<bool>(it->second);
        EXPECT_EQ(onDisk, run.engine().settings().getBool(key, false)) << c.scene << " " << key;
      }
    }
    std::filesystem::remove_all(writable);
  }
}

}  // namespace
