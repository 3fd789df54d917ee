// Layout files: the node tree with nested layouts, and faults that log instead of crashing.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/Emitter.hpp"
#include "engine/content/Layout.hpp"
#include "engine/content/LayoutCache.hpp"
#include "engine/content/LayoutReaders.hpp"
#include "engine/context/Engine.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Loads layout files through Layout's loadNode, loadTimeline and pictures, and checks the trees,
// clips and picture names that come back together with the log lines that faults leave. One
// fixture reads ready files from the test data folder; the other writes its files into a temporary
// folder, so a test decides what is on disk and can change it between two loads. Both own a
// TestEngine, whose recorded "log" events are how faults are observed, so tests that run through a
// table of cases clear the events before each case. The read-ahead tests also step the stage frame
// by frame and look into the engine's layout cache between frames.
TestEngine::Options dataAssets() {
  TestEngine::Options options;
  options.assets = PANFABLE_TEST_DATA_DIR;
  return options;
}

struct LayoutFiles : ::testing::Test {
  TestEngine engine{dataAssets()};
  // Runs once the engine exists and before the test body, so the tests can name files without
  // their folder, as in "kitchen.csb".
  void SetUp() override { engine->files().addSearchFolder("scenes"); }

  // Copies the texts in the order they were recorded; comparing the whole list catches an extra
  // line as well as a missing one.
  std::vector<std::string> logs() const {
    std::vector<std::string> texts;
    for (const auto& e : engine.events("log")) texts.push_back(e.text("text"));
    return texts;
  }
};

TEST_F(LayoutFiles, KitchenLoadsWithItsNestedOven) {
  Ref<Node> root = Layout::loadNode("kitchen.csb");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name(), "kitchen");
  EXPECT_EQ(root->contentSize(), (Size{960, 640}));
  std::vector<std::string> order;
  for (const auto& child : root->children()) order.push_back(child->name());
  // The order counts as well as the names: lamp has local z -1 and table 1, as checked below, and
  // they stand in that order here.
  EXPECT_EQ(order, (std::vector<std::string>{"lamp", "sparkle", "table", "oven"}));

  // The cast gives null both when the child is missing and when it was built as another kind of
  // node, so the one assertion covers both before the pointer is used.
  auto* table = dynamic_cast<Sprite*>(root->childByName("table"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->picture(), "table.png");
  EXPECT_EQ(table->contentSize(), (Size{300, 100}));  // the given size wins over the picture's
  EXPECT_EQ(table->anchor(), (Vec2{0.5, 0.5}));
  EXPECT_EQ(table->localZ(), 1);
  EXPECT_EQ(table->placeholderColour().r, 0x8b);
  EXPECT_EQ(table->placeholderColour().a, 255);

  // The nested layout's root takes the embedding node's name and place, keeps its own rest.
  auto* oven = dynamic_cast<Sprite*>(root->childByName("oven"));
  ASSERT_NE(oven, nullptr);
  EXPECT_EQ(oven->position(), (Vec2{200, 400}));
  EXPECT_EQ(oven->contentSize(), (Size{120, 120}));
  EXPECT_EQ(oven->globalZ(), 3);
  EXPECT_EQ(oven->placeholderColour().g, 0x40);
  // The door hangs below the oven, so its position is relative to the oven and the oven's own
  // (200, 400) is not added to it.
  ASSERT_NE(oven->childByName("door"), nullptr);
  EXPECT_EQ(oven->childByName("door")->position(), (Vec2{60, 40}));

  auto* sparkle = dynamic_cast<Emitter*>(root->childByName("sparkle"));
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->file(), "particles/sparkle.plist");
  // The file hides this node, yet no "visible" event is expected at the end: the loader must not
  // set visibility through the call that records one.
  EXPECT_FALSE(sparkle->visible());
  EXPECT_EQ(sparkle->look().rate, 20);

  Node* lamp = root->childByName("lamp");
  // This is the size a sprite takes when its picture cannot be measured; the empty log below shows
  // that this is no fault of the layout.
  EXPECT_EQ(lamp->contentSize(), Sprite::kMissingPictureSize);
  EXPECT_EQ(lamp->anchor(), (Vec2{0, 1}));
  EXPECT_EQ(lamp->scaleX(), 2);
  EXPECT_EQ(lamp->scaleY(), 0.5);
  EXPECT_EQ(lamp->rotation(), 45);
  EXPECT_EQ(lamp->opacity(), 128);
  EXPECT_EQ(lamp->localZ(), -1);

  EXPECT_TRUE(logs().empty());
  EXPECT_TRUE(engine.events("visible").empty());  // loading is not game code showing things
  EXPECT_TRUE(engine.events("texture").empty());
}

TEST_F(LayoutFiles, PicturesAreThoseOfTheTreeAndOfTheTimeline) {
  // Compared as an ordered list, so a picture named twice or a changed order fails too.
  EXPECT_EQ(Layout::pictures("kitchen.csb"),
            (std::vector<std::string>{"table.png", "lampOff.png", "lampOn.png"}));
  EXPECT_TRUE(logs().empty());
}

TEST_F(LayoutFiles, MissingFileGivesNothingAndOneLogLine) {
  // Each call reports for itself: a second failure for the same file is logged again, which is why
  // the same line is expected twice.
  EXPECT_FALSE(Layout::loadNode("pantry.csb"));
  EXPECT_FALSE(Layout::loadTimeline("pantry.csb"));
  EXPECT_EQ(logs(), (std::vector<std::string>{"layout pantry.csb: no such file",
                                              "layout pantry.csb: no such file"}));
}

TEST_F(LayoutFiles, FileWithoutTimelineGivesOneWithNoClips) {
  // Having no timeline is no fault: the result is a usable, empty Timeline, which a caller can
  // tell from the null given for a missing or malformed file.
  Ref<Timeline> timeline = Layout::loadTimeline("oven.csb");
  ASSERT_TRUE(timeline);
  EXPECT_TRUE(timeline->clipNames().empty());
  EXPECT_EQ(timeline->file(), "oven.csb");
}

TEST_F(LayoutFiles, TimelineListsItsClipsInFileOrder) {
  Ref<Timeline> timeline = Layout::loadTimeline("kitchen.csb");
  ASSERT_TRUE(timeline);
  EXPECT_EQ(timeline->clipNames(), (std::vector<std::string>{"slide", "pulse", "ghost"}));
  EXPECT_TRUE(timeline->hasClip("pulse"));
  // Clip names are matched with their case.
  EXPECT_FALSE(timeline->hasClip("Pulse"));
  EXPECT_DOUBLE_EQ(timeline->clipDuration("slide"), 1.0);
  // An unknown clip has duration 0 and raises no fault, so hasClip is what tells whether a clip
  // exists.
  EXPECT_DOUBLE_EQ(timeline->clipDuration("nothing"), 0.0);
}

// Faults written into a scratch assets folder: each gives nothing and one line naming the
// file and what is wrong where.
struct Faults : ::testing::Test {
  // Must be declared before the engine: members are initialised in order of declaration, and the
  // engine's options are built from this path.
  std::filesystem::path folder = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    TestEngine::Options options;
    options.assets = folder;
    return options;
  }()};
  // The body runs before the members are destroyed, so the folder goes while the engine still
  // exists.
  ~Faults() override { std::filesystem::remove_all(folder); }

  // Replaces a file of the same name. The stream is a temporary, so the file is flushed and closed
  // when the statement ends, before a test loads it.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
  }
  // Writes a picture of which only the width and height matter here. A failed ASSERT returns from
  // this helper only, so the test goes on and records the failure.
  void square(const std::string& name, int side) {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(writePng(picture, folder / name));
    SDL_FreeSurface(picture);
  }
  // Stops as soon as the reading is done, and after ten frames at the latest, so a read that never
  // ends fails the test instead of hanging it.
  void readAheadToTheEnd() {
    for (int frame = 0; frame < 10 && engine->readingLayoutsAhead(); ++frame)
      engine->stage().advanceFrame();
    EXPECT_FALSE(engine->readingLayoutsAhead());
  }
  // Gives the text only if exactly one line was logged. Otherwise it gives a count such as "(0 log
  // lines)", which matches no expected line, so none and several both fail and the message says
  // how many there were.
  std::string onlyLog() const {
    const auto events = engine.events("log");
    return events.size() == 1 ? events[0].text("text")
                              : "(" + std::to_string(events.size()) + " log lines)";
  }
};

TEST_F(Faults, EachMalformedTreeNamesTheFileAndThePlace) {
  const struct {
    const char* text;
    // Only the start of the line: after a syntax error's place comes further text that is not
    // fixed here.
    const char* log;
  } cases[] = {
      {"{\"root\": {\n  \"name\": \"a\",,\n}}", "layout bad.csb: line 2, column 15: "},
      {"[1, 2]", "layout bad.csb: the file: must be a JSON object"},
      {"{\"nodes\": {}}", "layout bad.csb: the file: unknown key 'nodes'"},
      {"{}", "layout bad.csb: has no 'root' node"},
      {"{\"root\": {\"name\": \"a\", \"children\": [{\"name\": \"b\", \"positon\": [1, 2]}]}}",
       "layout bad.csb: node 'a/b': unknown key 'positon'"},
      {"{\"root\": {\"children\": [{}, {\"position\": [1]}]}}",
       "layout bad.csb: node 'root/[1]': 'position' must be two numbers [x, y]"},
      {"{\"root\": {\"kind\": \"button\"}}",
       "layout bad.csb: node 'root': unknown kind 'button' (node, sprite, emitter or layout)"},
      {"{\"root\": {\"kind\": \"layout\"}}",
       "layout bad.csb: node 'root': a layout needs a 'file'"},
      {"{\"root\": {\"picture\": \"a.png\"}}",
       "layout bad.csb: node 'root': 'picture' and 'colour' belong to sprites"},
      {"{\"root\": {\"kind\": \"sprite\", \"colour\": \"red\"}}",
       "layout bad.csb: node 'root': 'colour' must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
      {"{\"root\": {\"opacity\": 300}}",
       "layout bad.csb: node 'root': 'opacity' must lie between 0 and 255"},
      {"{\"root\": {\"z\": 1.5}}", "layout bad.csb: node 'root': 'z' must be a whole number"},
      {"{\"root\": {\"visible\": 1}}",
       "layout bad.csb: node 'root': 'visible' must be true or false"},
  };
  for (const auto& c : cases) {
    // Without this the lines of earlier cases would add up and onlyLog would no longer find a
    // single one.
    engine.clearEvents();
    // The same name is used for each case, so the test also relies on changed contents being
    // parsed anew.
    write("bad.csb", c.text);
    EXPECT_FALSE(Layout::loadNode("bad.csb")) << c.text;
    EXPECT_TRUE(onlyLog().starts_with(c.log)) << c.text << "\n  logged: " << onlyLog();
  }
}

TEST_F(Faults, EachMalformedTimelineNamesTheFileAndThePlace) {
  // Clips, tracks and keys are counted from 0, and a clip is called by its index until its name is
  // known: "clip 0" when the name or length is lacking, "clip 'a'" for faults in its tracks.
  // Frames run from 0 to the length inclusive, so with length 3 a key at frame 4 is refused.
  const struct {
    // Only the value of "timeline"; the loop puts the rest of the file around it.
    const char* timeline;
    const char* log;
  } cases[] = {
      {"{\"clips\": [{\"length\": 3}]}", "layout bad.csb: clip 0: needs a 'name'"},
      {"{\"clips\": [{\"name\": \"a\"}]}",
       "layout bad.csb: clip 0: needs a 'length' in frames, not negative"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3}, {\"name\": \"a\", \"length\": 3}]}",
       "layout bad.csb: the timeline: two clips named 'a'"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"colour\", \"keys\": [{\"frame\": 0, \"value\": 1}]}]}]}",
       "layout bad.csb: clip 'a', track 0: unknown property 'colour'"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"position\", \"keys\": []}]}]}",
       "layout bad.csb: clip 'a', track 0: needs at least one key"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"position\", \"keys\": [{\"frame\": 4, \"value\": [0, 0]}]}]}]}",
       "layout bad.csb: clip 'a', track 0, key 0: needs a 'frame' from 0 to the clip's length"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"rotation\", \"keys\": [{\"frame\": 2, \"value\": 1}, {\"frame\": 1, \"value\": 2}]}]}]}",
       "layout bad.csb: clip 'a', track 0: keys must come in frame order"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"visible\", \"keys\": [{\"frame\": 0, \"value\": \"yes\"}]}]}]}",
       "layout bad.csb: clip 'a', track 0, key 0: 'value' must be true or false"},
      {"{\"clips\": [{\"name\": \"a\", \"length\": 3, \"tracks\": [{\"node\": \"x\", \"property\": "
       "\"scale\", \"keys\": [{\"frame\": 0, \"value\": 1, \"ease\": \"bounce\"}]}]}]}",
       "layout bad.csb: clip 'a', track 0, key 0: unknown ease 'bounce'"},
  };
  for (const auto& c : cases) {
    engine.clearEvents();
    // The root is empty but valid, so the timeline is the only part that can be at fault.
    write("bad.csb", std::string("{\"root\": {}, \"timeline\": ") + c.timeline + "}");
    EXPECT_FALSE(Layout::loadTimeline("bad.csb")) << c.timeline;
    EXPECT_TRUE(onlyLog().starts_with(c.log)) << c.timeline << "\n  logged: " << onlyLog();
  }
}

TEST_F(Faults, FileChangedUnderTheSameNameLoadsAnew) {
  write("a.csb", "{\"root\": {\"name\": \"first\"}}");
  EXPECT_EQ(Layout::loadNode("a.csb")->name(), "first");
  // Loaded again with nothing changed, the file must give the same result as the first time.
  EXPECT_EQ(Layout::loadNode("a.csb")->name(), "first");
  write("a.csb", "{\"root\": {\"name\": \"second\"}, \"timeline\": {\"clips\": []}}");
  EXPECT_EQ(Layout::loadNode("a.csb")->name(), "second");
  // The clip has no name, so the timeline is malformed while the tree is sound.
  write("a.csb", "{\"root\": {\"name\": \"third\"}, \"timeline\": {\"clips\": [{}]}}");
  EXPECT_FALSE(Layout::loadTimeline("a.csb"));
  // A fault in the timeline does not keep the tree of the same file from loading.
  EXPECT_EQ(Layout::loadNode("a.csb")->name(), "third");
}

TEST_F(Faults, ManyNestedFilesInOneTreeAllLoad) {
  // More distinct files than the parsed-file cache keeps, all inside one tree.
  std::string children;
  // Six files too many, so parsed files have to give way while the outer tree is still being
  // built, and that must not harm the build.
  for (std::size_t i = 0; i < LayoutCache::kFilesKept + 6; ++i) {
    write("part" + std::to_string(i) + ".csb",
          "{\"root\": {\"name\": \"part" + std::to_string(i) + "\"}}");
    // The comma goes before each item but the first, as JSON allows none after the last. The
    // embedding nodes get no name here.
    children += std::string(i ? "," : "") + "{\"kind\": \"layout\", \"file\": \"part" +
                std::to_string(i) + ".csb\"}";
  }
  write("whole.csb", "{\"root\": {\"name\": \"whole\", \"children\": [" + children + "]}}");
  Ref<Node> whole = Layout::loadNode("whole.csb");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->children().size(), LayoutCache::kFilesKept + 6);
  // With no name on the embedding node, the nested root keeps its own. The last index is
  // kFilesKept + 5, so this also shows that the children stay in file order.
  EXPECT_EQ(whole->children().back()->name(), "part" + std::to_string(LayoutCache::kFilesKept + 5));
  EXPECT_TRUE(engine.events("log").empty());
}

// Read ahead, a layout is parsed at once, those nested in it and their pictures' sizes in the
// frames after, without a word; the tree built later takes both from there, and its loading is
// what reports a malformed file, as without the reading ahead.
TEST_F(Faults, ALayoutReadAheadIsBuiltFromWhatWasReadAndItsLoadingReportsTheFaults) {
  // Four children for four outcomes: a picture that exists, a nested layout with a picture of its
  // own, a nested layout that is malformed, and a picture that does not exist.
  const std::string outer =
      R"({"root": {"children": [{"kind": "sprite", "name": "a", "picture": "a.png"},)"
      R"({"kind": "layout", "name": "in", "file": "inner.csb"},)"
      R"({"kind": "layout", "file": "broken.csb"},)"
      R"({"kind": "sprite", "name": "gone", "picture": "gone.png"}]}})";
  const std::string inner =
      R"({"root": {"children": [{"kind": "sprite", "name": "b", "picture": "b.png"}]}})";
  write("outer.csb", outer);
  write("inner.csb", inner);
  write("broken.csb", R"({"root": )");
  square("a.png", 16);
  square("b.png", 24);
  engine->readLayoutAhead("outer.csb");
  // A missing file read ahead is passed over silently, and as it is never loaded afterwards, it
  // must not appear in the log at the end either.
  engine->readLayoutAhead("missing.csb");
  // The cache is asked by a file's text and not by its name. The outer file is there at once, the
  // inner one only after frames have advanced.
  EXPECT_TRUE(engine->layoutCache().holds(outer));
  EXPECT_FALSE(engine->layoutCache().holds(inner));
  readAheadToTheEnd();
  EXPECT_TRUE(engine.events("log").empty());
  EXPECT_TRUE(engine->layoutCache().holds(inner));
  // The pictures change once read: the sizes are those read ahead.
  square("a.png", 40);
  square("b.png", 40);
  Ref<Node> root = Layout::loadNode("outer.csb");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->childByName("a")->contentSize(), (Size{16, 16}));
  EXPECT_EQ(root->childByName("in")->childByName("b")->contentSize(), (Size{24, 24}));
  EXPECT_EQ(root->childByName("gone")->contentSize(), Sprite::kMissingPictureSize);
  // One line in all: the missing picture falls back to a default size without a word, so only the
  // malformed nested file is reported.
  EXPECT_TRUE(onlyLog().starts_with("layout broken.csb: ")) << onlyLog();
}

// A layout read ahead takes a share of each frame: one nested file, or a few pictures' sizes.
TEST_F(Faults, ALayoutReadAheadReadsAFileOrAFewPicturesSizesAFrame) {
  // One more than a frame takes, so the sizes need two frames and the last picture falls into the
  // second.
  constexpr std::size_t kPictures = LayoutsAhead::kPicturesAFrame + 1;
  std::string children =
      R"({"kind": "layout", "file": "a.csb"}, {"kind": "layout", "file": "b.csb"})";
  for (std::size_t i = 0; i < kPictures; ++i) {
    const std::string name = "p" + std::to_string(i);
    children +=
        R"(, {"kind": "sprite", "name": ")" + name + R"(", "picture": ")" + name + R"(.png"})";
    square(name + ".png", 16);
  }
  const std::string outer = R"({"root": {"children": [)" + children + "]}}";
  const std::string a = R"({"root": {"name": "a"}})", b = R"({"root": {"name": "b"}})";
  write("outer.csb", outer);
  write("a.csb", a);
  write("b.csb", b);
  engine->readLayoutAhead("outer.csb");
  const LayoutCache& cache = engine->layoutCache();
  EXPECT_TRUE(cache.holds(outer) && !cache.holds(a));
  // Nested files are read one a frame in the order they are named: a.csb in this frame, b.csb in
  // the next, and the pictures only after both.
  engine->stage().advanceFrame();
  EXPECT_TRUE(cache.holds(a) && !cache.holds(b));
  engine->stage().advanceFrame();
  EXPECT_TRUE(cache.holds(b));
  engine->stage().advanceFrame();  // the first pictures' sizes
  // All pictures grow from 16 to 40 now, between the two frames that read sizes, so the size a
  // node gets later tells when its picture was measured.
  for (std::size_t i = 0; i < kPictures; ++i) square("p" + std::to_string(i) + ".png", 40);
  readAheadToTheEnd();
  Ref<Node> root = Layout::loadNode("outer.csb");
  ASSERT_TRUE(root);
  for (std::size_t i = 0; i < kPictures; ++i) {
    // The first kPicturesAFrame pictures were measured before the change and give 16; the one left
    // over was measured after it and gives 40.
    const double side = i < LayoutsAhead::kPicturesAFrame ? 16 : 40;
    EXPECT_EQ(root->childByName("p" + std::to_string(i))->contentSize(), (Size{side, side})) << i;
  }
}

TEST_F(Faults, NestedLayoutThatCannotLoadLeavesAPlainNodeInItsPlace) {
  // The first child names the very file it stands in, which would nest without end if it were
  // followed; the second names a file that does not exist.
  write("outer.csb",
        "{\"root\": {\"name\": \"outer\", \"children\": ["
        "{\"name\": \"self\", \"kind\": \"layout\", \"file\": \"outer.csb\", \"position\": [5, 6]},"
        "{\"name\": \"gone\", \"kind\": \"layout\", \"file\": \"gone.csb\"}]}}");
  Ref<Node> root = Layout::loadNode("outer.csb");
  ASSERT_TRUE(root);
  ASSERT_NE(root->childByName("self"), nullptr);
  EXPECT_EQ(root->childByName("self")->position(), (Vec2{5, 6}));
  EXPECT_TRUE(root->childByName("self")->children().empty());
  ASSERT_NE(root->childByName("gone"), nullptr);
  std::vector<std::string> texts;
  for (const auto& e : engine.events("log")) texts.push_back(e.text("text"));
  // Each fault is reported once, in the order of the children, and the first does not stop the
  // second from being tried.
  EXPECT_EQ(texts, (std::vector<std::string>{"layout outer.csb: contains itself",
                                             "layout gone.csb: no such file"}));
}

// The pictures of nested layouts count, each once; files that cannot load and names outside the
// assets are passed over without a word, as their loading is what reports them.
TEST_F(Faults, PicturesComeThroughNestedLayoutsAndPassFaultsQuietly) {
  // The root names a picture without being a sprite. loadNode refuses that, as the table of
  // malformed trees shows, but pictures lists the name all the same.
  write("outer.csb",
        R"({"root": {"picture": "outer.png", "children": [)"
        R"({"kind": "layout", "file": "outer.csb"}, {"kind": "layout", "file": "gone.csb"},)"
        R"({"kind": "layout", "file": "broken.csb"}, {"kind": "layout", "file": "inner.csb"},)"
        R"({"kind": "sprite", "picture": "/etc/hostname"},)"
        R"({"kind": "sprite", "picture": "shared.png"}]}})");
  // The closing braces are missing, so nothing can be parsed and never.png must not be listed.
  write("broken.csb", R"({"root": {"picture": "never.png")");
  // Repeats on purpose: shared.png is also named in outer.csb, and inner.png appears both in this
  // tree and in its timeline. Only later.png comes from the timeline alone.
  write("inner.csb",
        R"({"root": {"picture": "shared.png", "children": [)"
        R"({"name": "x", "picture": "inner.png"}]},)"
        R"("timeline": {"clips": [{"name": "a", "length": 3, "tracks": [)"
        R"({"node": "x", "property": "picture", "keys": [)"
        R"({"frame": 0, "value": "inner.png"}, {"frame": 2, "value": "later.png"}]}]}]}})");
  const auto pictures = Layout::pictures("outer.csb");
  EXPECT_EQ(pictures,
            (std::vector<std::string>{"outer.png", "shared.png", "inner.png", "later.png"}));
  EXPECT_TRUE(engine.events("log").empty());
}

}  // namespace

namespace {

// Four levels of 30 nested layouts would build 810,000 nodes: the tree stops at its budget.
TEST_F(Faults, AFanOutBeyondTheNodeBudgetIsCutWithOneLogLine) {
  // Each of level0 to level3 embeds the next level 30 times, and level4 is a single leaf, so a
  // handful of small files asks for 30 * 30 * 30 * 30 leaves.
  for (int level = 0; level < 4; ++level) {
    std::string children;
    for (int i = 0; i < 30; ++i)
      children += std::string(i ? "," : "") + R"({"kind": "layout", "file": "level)" +
                  std::to_string(level + 1) + R"(.csb"})";
    write("level" + std::to_string(level) + ".csb",
          R"({"root": {"children": [)" + children + "]}}");
  }
  write("level4.csb", R"({"root": {"name": "leaf"}})");
  // Nodes alive before the load are subtracted, so only this tree is counted; it has to stay
  // referenced until the second count is taken.
  const std::int64_t before = engine->stats().liveNodes();
  Ref<Node> tree = Layout::loadNode("level0.csb");
  ASSERT_TRUE(tree);
  const std::int64_t built = engine->stats().liveNodes() - before;
  // The upper bound leaves room for one node beyond the budget. The lower bound makes sure that
  // the tree is cut near its limit and not dropped or stopped early.
  EXPECT_LE(built, static_cast<std::int64_t>(NodeBudget::kMostLayoutNodes) + 1);
  EXPECT_GE(built, static_cast<std::int64_t>(NodeBudget::kMostLayoutNodes) / 2);
  // The line names the file that was asked for, not the nested one where the budget ran out, and
  // comes once however many branches are cut.
  EXPECT_EQ(onlyLog(),
            "layout level0.csb: more than 10000 nodes with its nested layouts; the rest is left "
            "out");
}

// A name in a layout reaches only files inside the assets, though one outside exists.
TEST_F(Faults, NamesOutsideTheAssetsAreRefused) {
  // A real, well-formed layout, so a refusal cannot be mistaken for a file that is missing or
  // malformed.
  const std::filesystem::path outside = testing_support::makeTempFolder();
  std::ofstream(outside / "secret.csb") << R"({"root": {"name": "secret"}})";
  // The folder must exist for "inner/../" to be a path that the file system can follow.
  std::filesystem::create_directory(folder / "inner");
  const std::string secret = (outside / "secret.csb").string();
  const std::string up = "../" + outside.filename().string() + "/secret.csb";
  // Covers an absolute path, one that enters a folder and then climbs out of the assets, a device,
  // and a sprite's picture. A refused name fails the whole load, unlike a nested file that is
  // merely missing.
  const struct {
    std::string node;
    std::string log;
  } cases[] = {
      {R"({"kind": "layout", "file": ")" + secret + R"("})",
       "node 'root/[0]': 'file' must name a file inside the assets, not '" + secret + "'"},
      {R"({"kind": "layout", "file": "inner/../)" + up + R"("})",
       "node 'root/[0]': 'file' must name a file inside the assets, not 'inner/../" + up + "'"},
      {R"({"kind": "emitter", "file": "/dev/zero"})",
       "node 'root/[0]': 'file' must name a file inside the assets, not '/dev/zero'"},
      {R"({"kind": "sprite", "picture": ")" + up + R"("})",
       "node 'root/[0]': 'picture' must name a file inside the assets, not '" + up + "'"},
  };
  for (const auto& c : cases) {
    engine.clearEvents();
    write("names.csb", R"({"root": {"children": [)" + c.node + "]}}");
    EXPECT_FALSE(Layout::loadNode("names.csb")) << c.node;
    // The whole line is compared, so the refused name must be repeated just as the layout wrote
    // it.
    EXPECT_EQ(onlyLog(), "layout names.csb: " + c.log);
  }
  engine.clearEvents();
  // Picture names in timeline keys are held to the same rule, but are reported by clip, track and
  // key. The tree is valid, so the fault can only come from there.
  write("names.csb", R"({"root": {}, "timeline": {"clips": [{"name": "a", "length": 3, )"
                     R"("tracks": [{"node": "x", "property": "picture", "keys": )"
                     R"([{"frame": 0, "value": "/etc/hostname"}]}]}]}})");
  EXPECT_FALSE(Layout::loadTimeline("names.csb"));
  EXPECT_EQ(onlyLog(),
            "layout names.csb: clip 'a', track 0, key 0: a picture must lie inside the assets, "
            "not '/etc/hostname'");
  // The fixture removes only its own folder, so this one has to be removed here.
  std::filesystem::remove_all(outside);
}

}  // namespace
