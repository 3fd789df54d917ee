// The asset pack against the code: every layout loads whole and its clips find their nodes; the
// menus' layouts hold every node and clip the menus name, their tap targets lie apart, clear of
// the buttons the code adds and of the overlays' resting panels, and every clip the menus play
// once ends before the wait that follows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/content/Emitter.hpp"
#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "support/TestEngine.hpp"

using testing_support::TestEngine;

namespace {

// Each test gets a fresh engine with the pack's folders on the search path, so layouts can be
// named by bare file name, as the menus do.
struct Pack : ::testing::Test {
  TestEngine engine;
  void SetUp() override {
    for (const char* folder : {"Armature", "misc", "scenes", "sounds", "adLoading"})
      engine->files().addSearchFolder(folder);
  }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed load is
  // recorded and a null reference comes back, which callers have to check before using it.
  engine::Ref<engine::Node> tree(const std::string& file) {
    engine::Ref<engine::Node> root = engine::Layout::loadNode(file);
    EXPECT_TRUE(root) << file;
    return root;
  }
  // The world box of the node at `path` below the root of `file`, as laid out.
  engine::Rect box(const std::string& file, const std::string& path) {
    // This reference keeps the tree alive while the box is measured. When the file or the path is
    // not found the failure is recorded and an empty box returned, so the test goes on.
    engine::Ref<engine::Node> root = tree(file);
    engine::Node* node = root ? engine::findByPath(*root, path) : nullptr;
    EXPECT_NE(node, nullptr) << file << " " << path;
    return node ? node->worldBoundingBox() : engine::Rect{};
  }
};

TEST_F(Pack, EveryLayoutLoadsWholeAndEveryClipFindsItsNodes) {
  int layouts = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PANFABLE_ASSETS_DIR)) {
    if (entry.path().extension() != ".csb") continue;
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    ++layouts;
    // Clears what earlier layouts logged, so that a log line found below belongs to this file.
    engine.clearEvents();
    engine::Ref<engine::Node> root = tree(file);
    engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(file);
    ASSERT_TRUE(root && timeline);
    EXPECT_EQ(root->name(), "root");
    // The tree goes into a running scene before its timeline is attached and each clip started, so
    // that clips are tried on live nodes. A problem met on the way shows as a log event.
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(root);
    engine->stage().runFirst(scene);
    timeline->runOn(*root);
    for (const std::string& clip : timeline->clipNames()) timeline->play(clip, false);
    // Reading the first log line is fine even though the list is normally empty, since gtest
    // evaluates the streamed message only when the expectation fails.
    EXPECT_TRUE(engine.events("log").empty()) << engine.events("log").front().text("text");
    engine->stage().shutDown();
  }
  // Without this, a wrong or empty assets folder would let the test pass with nothing checked.
  EXPECT_GT(layouts, 0);
}

TEST_F(Pack, TheMenusFindEveryNodeAndClipTheyName) {
  const std::map<std::string, std::vector<std::string>> nodes = {
      {"mainPage.csb",
       {"play", "moreGames", "title", "boy", "girl", "chef", "rateUs", "playParticle"}},
      {"selection.csb",
       {"rect1", "rect2", "rect3", "rect4", "rect5", "sParticle1", "sParticle2", "sParticle3",
        "sParticle4", "sParticle5", "rateUs", "car1", "handP", "cloud"}},
  };
  for (const auto& [file, names] : nodes) {
    engine::Ref<engine::Node> root = tree(file);
    ASSERT_TRUE(root);
    for (const std::string& name : names) EXPECT_NE(root->childByName(name), nullptr) << name;
  }
  // The loaded tree is a temporary that lives to the end of the full expression, long enough for
  // the comparison with null.
  for (const char* emitter : {"playParticle"})
    EXPECT_NE(dynamic_cast<engine::Emitter*>(tree("mainPage.csb")->childByName(emitter)), nullptr);
  engine::Ref<engine::Node> selection = tree("selection.csb");
  for (int i = 1; i <= 5; ++i)
    EXPECT_NE(
        dynamic_cast<engine::Emitter*>(selection->childByName("sParticle" + std::to_string(i))),
        nullptr);

  const std::vector<std::string> idle = {"breathing", "ani1", "ani2", "ani3", "ani4", "ani5"};
  // Names must match the pack letter for letter, "tilteAni1" included, which is also the spelling
  // the main menu's trace shows.
  const std::map<std::string, std::vector<std::string>> clips = {
      {"title.csb", {"tilteAni1", "titleAni2"}},
      {"play.csb", {"ani1"}},
      {"moreGames.csb", {"moreGamesAni"}},
      {"boy.csb", idle},
      {"girl.csb", idle},
      {"chef.csb", idle},
      {"selection.csb", {"allAni"}},
      {"cloud.csb", {"cloudAni"}},
  };
  for (const auto& [file, names] : clips) {
    engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(file);
    ASSERT_TRUE(timeline) << file;
    for (const std::string& name : names) EXPECT_TRUE(timeline->hasClip(name)) << file << name;
  }
  for (const char* picture : {"adLoading/bg.png", "adLoading/title.png", "adLoading/loading.png",
                              "black.png", "home.png"})
    EXPECT_TRUE(engine->textures().size(picture).has_value()) << picture;
}

TEST_F(Pack, TheMenusClipsPlayedOnceEndBeforeTheWaitAfterThem) {
  struct Once {
    const char* file;
    const char* clip;
    double wait;
  };
  // The waits repeat the menus' timing: 2.33 and 2.5 are the first two of the boy's cycle, and the
  // title's 3.67 is the 2 s before the welcome plus 1.67. A clip may last exactly as long as its
  // wait, but no longer, or the next would cut it short.
  const std::vector<Once> once = {
      {"boy.csb", "breathing", 2.33},         {"boy.csb", "ani1", 2.5},
      {"girl.csb", "breathing", 3.33},        {"girl.csb", "ani1", 4.33},
      {"chef.csb", "breathing", 2.33},        {"title.csb", "tilteAni1", 3.67},
      {"selection.csb", "allAni", 15.67 + 1},
  };
  for (const Once& o : once)
    EXPECT_LE(engine::Layout::loadTimeline(o.file)->clipDuration(o.clip), o.wait)
        << o.file << " " << o.clip;
  // These four share one 2 s wait in the cycles of all three characters.
  for (const char* file : {"boy.csb", "girl.csb", "chef.csb"})
    for (const char* clip : {"ani2", "ani3", "ani4", "ani5"})
      EXPECT_LE(engine::Layout::loadTimeline(file)->clipDuration(clip), 2) << file << clip;
}

TEST_F(Pack, TheMenusTargetsLieApartAndClearOfTheButtonsAndPanels) {
  // What the code adds over the layouts, and where the overlays' panels rest.
  const auto around = [](engine::Vec2 c, engine::Size s) {
    // Turns a centre and a size into a box given by its lower left corner: centre 33, 590 with
    // size 64 by 64 spans 1 to 65 across and 558 to 622 up.
    return engine::Rect{{c.x - s.width / 2, c.y - s.height / 2}, s};
  };
  const engine::Rect screen{{0, 0}, {960, 640}};
  const engine::Rect exitPanel = box("exitMenu.csb", "bg");
  const engine::Rect privacyPanel = box("mainAd.csb", "modal");
  // Resting panels must lie wholly off the screen, or a closed panel could cover a target.
  EXPECT_FALSE(exitPanel.intersects(screen));
  EXPECT_FALSE(privacyPanel.intersects(screen));

  struct Scene {
    const char* file;
    std::vector<std::string> targets;
    std::vector<engine::Rect> keepClear;
  };
  const std::vector<Scene> scenes = {
      {"mainPage.csb",
       {"play", "moreGames", "rateUs"},
       {around({33, 590}, {64, 64}), box("mainAd.csb", "privacyBtn"), exitPanel, privacyPanel}},
      {"selection.csb",
       {"rect1", "rect2", "rect3", "rect4", "rect5", "rateUs"},
       {around({928, 586}, {64, 64}), around({928, 527}, {64, 64}), exitPanel}},
  };
  for (const Scene& s : scenes) {
    std::vector<engine::Rect> boxes;
    for (const std::string& target : s.targets) {
      SCOPED_TRACE(std::string(s.file) + " " + target);
      const engine::Rect b = box(s.file, target);
      // The selection's added buttons, centred at 928 and 64 wide, begin at 896, so the limit of
      // 880 leaves 16 free beside them.
      EXPECT_LT(b.maxX(), 880);
      EXPECT_GT(b.minX(), 0);
      EXPECT_GT(b.minY(), 0);
      EXPECT_LT(b.maxY(), 640);
      for (const engine::Rect& other : boxes) EXPECT_FALSE(b.intersects(other));
      for (const engine::Rect& other : s.keepClear) EXPECT_FALSE(b.intersects(other));
      // Added only after its own checks, so a target is compared with those before it, each pair
      // once and never with itself.
      boxes.push_back(b);
    }
  }
}

}  // namespace
