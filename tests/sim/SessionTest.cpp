// A runner session: --start, node-path taps through the view conversion, exit codes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/context/Engine.hpp"
#include "platform/runner/Session.hpp"

using namespace engine;

// A demo scene with one named button that records where it was touched.
class DemoLayer : public Layer {
 public:
  static Ref<DemoLayer> create() { return createInitialised<DemoLayer>(); }
  bool init() override {
    Layer::init();
    Ref<Node> panel = Node::create();
    panel->setPosition({600, 100});
    Ref<Node> button = Node::create();
    button->setContentSize({40, 20});
    // Inside the panel the button spans 10 to 50 by 10 to 30, so its centre lies at 600 + 10 + 20
    // = 630 and 100 + 10 + 10 = 120 in the design.
    button->setPosition({10, 10});
    panel->addChild(button, 0, "button");
    addChild(panel, 0, "panel");
    TouchHandlers h;
    h.down = [](const Touch& t) {
      // The touch is written to the trace because that is what a test can read after the run. The
      // casts drop fractions, so 630.4 is logged as 630.
      Engine::current().trace().emit("log",
                                     {{"text", "down " + std::to_string(int(t.location.x)) + " " +
                                                   std::to_string(int(t.location.y))}});
      return true;
    };
    Engine::current().input().addTouchListener(*this, h, true);
    return true;
  }
};

// A scene whose touch takes a while to handle.
class SlowLayer : public Layer {
 public:
  // Public because the frame times test compares a measured update with it.
  static constexpr int kTouchMs = 40;
  static Ref<SlowLayer> create() { return createInitialised<SlowLayer>(); }
  bool init() override {
    Layer::init();
    TouchHandlers h;
    h.down = [](const Touch&) {
      // Uses up real time while the engine's own clock stands still, so it shows only in measured
      // durations.
      std::this_thread::sleep_for(std::chrono::milliseconds(kTouchMs));
      return true;
    };
    Engine::current().input().addTouchListener(*this, h, true);
    return true;
  }
};

namespace {

class DemoApp : public Application {
 public:
  DemoApp() {
    // Scenes are registered in the constructor, ahead of launch, so that --start can find them by
    // name. An engine must therefore be current by the time the session calls the application
    // factory.
    Engine::current().scenes().add("DemoLayer", [] { return Scene::holding(DemoLayer::create()); });
    Engine::current().scenes().add("SlowLayer", [] { return Scene::holding(SlowLayer::create()); });
  }
  bool launch() override {
    // Leaves a "set" event in the trace, by which a test can tell that launch ran.
    Engine::current().settings().setBool("launched", true);
    Engine::current().stage().runFirst(Scene::holding(Layer::create()));
    return true;
  }
  void enterBackground() override {}
  void enterForeground() override {}
};

struct RunResult {
  int status = -1;
  std::string trace;
  std::string err;
};

// Takes one session through its required order: prepare, launch, then the script. A failed prepare
// ends the run with status 2 and an empty trace, so a test tells it from a bad script line by the
// error text.
RunResult run(runner::SimOptions options, const std::string& script) {
  std::ostringstream out, err;
  RunResult r;
  // `out` is declared before the session and so outlives it, as the session writes its trace
  // there.
  runner::Session session(
      options, [] { return std::make_unique<DemoApp>(); }, out);
  std::string error;
  if (!session.prepare(error)) {
    r.status = 2;
    r.err = error;
    return r;
  }
  session.launch();
  std::istringstream in(script);
  r.status = session.runScript(in, err);
  r.trace = out.str();
  r.err += err.str();
  return r;
}

TEST(Session, StartRunsTheNamedSceneAfterTheLaunchAtTimeZero) {
  runner::SimOptions options;
  options.start = "DemoLayer";
  const RunResult r = run(options, "wait 1\n");
  EXPECT_EQ(r.status, 0);
  // The application's own launch still happens when --start names another scene.
  EXPECT_NE(r.trace.find(R"("ev":"set","key":"launched")"), std::string::npos);
  EXPECT_NE(r.trace.find(R"({"t":0.0,"ev":"scene","name":"DemoLayer"})"), std::string::npos);
  EXPECT_NE(r.trace.find(R"({"t":0.0,"ev":"ready","name":"DemoLayer"})"), std::string::npos);
}

TEST(Session, UnknownStartSceneIsABadOption) {
  runner::SimOptions options;
  // The script is empty, so the 2 cannot come from a bad line; it has to come from the scene name.
  options.start = "Nowhere";
  EXPECT_EQ(run(options, "").status, 2);
}

TEST(Session, NodePathTapsTheCentreOfTheNodeOnAStretchedScreen) {
  runner::SimOptions options;
  options.start = "DemoLayer";
  options.frame = {1280, 720};
  const RunResult r = run(options, "wait 0.1\ntap panel/button\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The path is resolved to the button's centre, converted to the 1280x720 view and back to design
  // units on its way to the listener, so the logged point must again be 630 120.
  EXPECT_NE(r.trace.find(R"("text":"down 630 120")"), std::string::npos) << r.trace;
}

TEST(Session, BadScriptLineExitsTwoNamingItsLineAndKeepsTheTrace) {
  runner::SimOptions options;
  options.start = "DemoLayer";
  const RunResult r = run(options, "wait 0.1\n# fine\ntap nothing/here\nwait 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script line 3"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tap nothing/here"), std::string::npos);
  EXPECT_NE(r.trace.find(R"("ev":"ready")"), std::string::npos);
  const RunResult unknown = run(options, "fly away\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("script line 1"), std::string::npos);
}

TEST(Session, WaitAdvancesTheClockByWholeFrames) {
  runner::SimOptions options;
  options.start = "DemoLayer";
  std::ostringstream out;
  runner::Session session(
      options, [] { return std::make_unique<DemoApp>(); }, out);
  std::string error;
  ASSERT_TRUE(session.prepare(error));
  session.launch();
  std::istringstream in("wait 0.3\nwait 0.3\n");
  EXPECT_EQ(session.runScript(in, out), 0);
  // Each 0.3 s wait is 9 frames, two make 18, and the launch adds none of its own.
  EXPECT_EQ(session.engine().stage().frame(), 18);
}

TEST(Session, WritableFolderMadeForTheRunGoesWithItAndAGivenOneStays) {
  const std::filesystem::path given = std::filesystem::path(testing::TempDir()) / "kept";
  std::filesystem::create_directories(given);
  for (const bool made : {true, false}) {
    runner::SimOptions options;
    // Left empty, the option makes the session create a folder of its own.
    if (!made) options.writable = given.string();
    std::filesystem::path folder;
    {
      // The inner block destroys the session before the folder is looked at again, since the
      // removal being tested happens at that point.
      std::ostringstream out;
      runner::Session session(
          options, [] { return std::make_unique<DemoApp>(); }, out);
      session.launch();
      folder = session.engine().settings().file().parent_path();
      ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
      EXPECT_EQ(made, folder != given) << folder;
      // A file left by the run means the folder is not empty, so removing it has to include its
      // contents.
      std::ofstream(folder / "photo.png") << "written by the run";
    }
    EXPECT_EQ(std::filesystem::exists(folder), !made) << folder;
  }
}

// The lines of a --frame-times file, each split at its tabs into numbers.
std::vector<std::vector<double>> frameLines(const std::filesystem::path& path) {
  std::vector<std::vector<double>> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::vector<double> fields;
    std::istringstream parts(line);
    // std::stod throws on a field that does not start with a number, so a malformed file fails the
    // test instead of yielding a wrong value.
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(std::stod(field));
    lines.push_back(fields);
  }
  return lines;
}

TEST(Session, FrameTimesHaveALineAFrameWithTheClockAndTheDrawingOnlyWhenDrawn) {
  const std::filesystem::path folder = testing::TempDir();
  for (const bool draw : {false, true}) {
    runner::SimOptions options;
    options.start = "DemoLayer";
    options.draw = draw;
    options.frameTimes = (folder / (draw ? "drawn.tsv" : "undrawn.tsv")).string();
    const RunResult r = run(options, "wait 0.3\nwait 0.1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = frameLines(options.frameTimes);
    // 0.3 s and 0.1 s are 9 and 3 frames, hence 12 lines.
    ASSERT_EQ(lines.size(), 12u) << draw;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].size(), 4u) << i;
      EXPECT_NEAR(lines[i][0], (i + 1) / 30.0, 1e-4) << i;
      EXPECT_GE(lines[i][1], 0) << i;
      // Holds both ways: drawing time is above zero when drawing is on and exactly zero when it is
      // off.
      EXPECT_EQ(lines[i][2] > 0, draw) << i;
      EXPECT_EQ(lines[i][3], 0) << i;  // nothing is presented headless
    }
  }
}

// A touch is handled between two frames, and counts in the update of the frame after it.
TEST(Session, FrameTimesCountATouchsHandlingInTheNextFramesUpdate) {
  runner::SimOptions options;
  options.start = "SlowLayer";
  options.frameTimes = (std::filesystem::path(testing::TempDir()) / "touched.tsv").string();
  const RunResult r = run(options, "wait 0.1\ntap 100 100\nwait 0.1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = frameLines(options.frameTimes);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_GE(lines[3][1], SlowLayer::kTouchMs);
}

TEST(Session, FrameTimesFileThatCannotBeWrittenIsABadOption) {
  runner::SimOptions options;
  // The folders in between do not exist, so the file cannot be opened for writing.
  options.frameTimes = (std::filesystem::path(testing::TempDir()) / "no/such/folder.tsv").string();
  EXPECT_EQ(run(options, "").status, 2);
}

}  // namespace
