// The runner's --screenshot-dir: one numbered PNG after every script command, showing the
// screen as it stands, its caption line naming the scene and the command, and a trace that
// screenshots do not change.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/nodes/Sprite.hpp"
#include "platform/runner/Session.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// A grey block that a tap turns white.
class ShotApp : public Application {
 public:
  bool launch() override {
    Ref<Layer> layer = Layer::create();
    Ref<Sprite> block = Sprite::create();
    block->setContentSize({960, 640});
    block->setPosition({480, 320});
    block->setPlaceholderColour({100, 100, 100, 255});
    // The local `Ref` ends with `launch`, so the handler's bare pointer relies on the layer
    // keeping its child alive.
    Sprite* shown = block.get();
    layer->addChild(block);
    TouchHandlers h;
    h.down = [shown](const Touch&) {
      shown->setPlaceholderColour({255, 255, 255, 255});
      return true;
    };
    Engine::current().input().addTouchListener(*layer, h, true);
    Engine::current().stage().runFirst(Scene::holding(layer));
    return true;
  }
  void enterBackground() override {}
  void enterForeground() override {}
};

// Each call builds a new session and app, so a block turned white in one run is grey again in the
// next and two traces can be compared. The trace is returned, the script's result goes out through
// `status`.
std::string runWith(const runner::SimOptions& options, const std::string& script, int& status) {
  std::ostringstream out, err;
  runner::Session session(
      options, [] { return std::make_unique<ShotApp>(); }, out);
  std::string error;
  // `EXPECT` rather than `ASSERT`, which would not compile in a function that returns a value.
  EXPECT_TRUE(session.prepare(error)) << error;
  session.launch();
  std::istringstream in(script);
  status = session.runScript(in, err);
  EXPECT_EQ(err.str(), "");
  return out.str();
}

// Red alone tells the shade, as the block's three channels are equal. A file that does not load
// gives -1, which no pixel can have.
int greyAt(const std::filesystem::path& file, int x, int y) {
  SDL_Surface* image = IMG_Load(file.c_str());
  if (image == nullptr) return -1;
  // Whatever layout the PNG loads in, RGBA32 puts red in the first of four bytes; rows are stepped
  // by `pitch`, since they may be padded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  const int red = static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4];
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  return red;
}

TEST(Screenshots, OneNumberedPictureAfterEveryCommandAndTheTraceUnchanged) {
  const std::filesystem::path folder = testing_support::makeTempFolder() / "shots";
  runner::SimOptions options;
  // Half the 960 by 640 block, so its middle, tapped at (480, 320), is read at pixel (240, 160).
  options.frame = {480, 320};
  // The comment and the blank line must take no picture number, and the tap's indent and trailing
  // tab must not reach its caption: three commands, three pictures.
  const std::string script = "wait 0.1\n# a comment\n\n  tap 480 320\t\nwait 0.1\n";
  int status = 0;
  const std::string plain = runWith(options, script, status);
  options.screenshotDir = folder.string();
  const std::string shot = runWith(options, script, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shot, plain);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  // A directory is listed in no particular order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0001.png", "0002.png", "0003.png", "captions.tsv"}));
  EXPECT_EQ(greyAt(folder / "0001.png", 240, 160), 100);
  // White already in the tap's own picture: it is taken after the command has acted, not before.
  EXPECT_EQ(greyAt(folder / "0002.png", 240, 160), 255);
  std::ifstream captions(folder / "captions.tsv");
  std::stringstream text;
  text << captions.rdbuf();
  EXPECT_EQ(text.str(),
            "0001.png\tengine::Layer\twait 0.1\n"
            "0002.png\tengine::Layer\ttap 480 320\n"
            "0003.png\tengine::Layer\twait 0.1\n");
  std::filesystem::remove_all(folder.parent_path());
}

TEST(Screenshots, FolderThatCannotBeMadeIsABadOption) {
  const std::filesystem::path scratch = testing_support::makeTempFolder();
  { std::ofstream(scratch / "file") << "x"; }
  runner::SimOptions options;
  // A regular file stands where the parent folder should be, so making the folder fails whatever
  // rights the test runs with.
  options.screenshotDir = (scratch / "file" / "shots").string();
  std::ostringstream out;
  runner::Session session(
      options, [] { return std::make_unique<ShotApp>(); }, out);
  std::string error;
  EXPECT_FALSE(session.prepare(error));
  EXPECT_EQ(error, "--screenshot-dir: cannot make the folder '" + options.screenshotDir + "'");
  std::filesystem::remove_all(scratch);
}

}  // namespace
