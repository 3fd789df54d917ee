// The layout loader on arbitrary files: a file loads or is refused with a log line, what loads
// stays within the node budget, and it can be shown, played and torn down again without
// leaving a node behind.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/content/Layout.hpp"
#include "engine/content/LayoutReaders.hpp"
#include "engine/nodes/Scene.hpp"
#include "support/FuzzCheck.hpp"
#include "support/FuzzEngine.hpp"

namespace {

using fuzzing::require;

// Enough to reach every clip's keys in a typical file without letting one input run long.
constexpr std::size_t kClipsPlayed = 8;
constexpr int kFramesPerClip = 6;

// The test layouts stand beside the input, so that it can nest them and their particles.
fuzzing::FuzzEngine& harness() {
  static fuzzing::FuzzEngine engine([] {
    engine::EngineConfig config;
    config.assets = PANFABLE_TEST_DATA_DIR;
    return config;
  }());
  return engine;
}

void runFrames(engine::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.stage().advanceFrame();
}

void showAndPlay(engine::Engine& e, const std::string& file) {
  const std::int64_t before = e.stats().liveNodes();
  engine::Ref<engine::Node> tree = engine::Layout::loadNode(file);
  // The budget, and one plain node in the place of a nested layout cut off.
  require(e.stats().liveNodes() - before <=
              static_cast<std::int64_t>(engine::NodeBudget::kMostLayoutNodes) + 1,
          "a layout built more nodes than its budget");
  engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(file);
  if (!tree) return;
  e.stage().runFirst(engine::Scene::holding(tree));
  runFrames(e, 2);
  if (timeline) {
    timeline->runOn(*tree);
    const auto clips = timeline->clipNames();
    for (std::size_t i = 0; i < std::min(clips.size(), kClipsPlayed); ++i) {
      timeline->play(clips[i], i % 2 == 0);
      runFrames(e, kFramesPerClip);
    }
    timeline->pauseAtFrame(3);
    runFrames(e, 2);
  }
  e.stage().shutDown();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness()->files().addSearchFolder("scenes");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzEngine& fuzz = harness();
  const std::string file = (fuzz.writable() / "input.csb").string();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    require(out.good(), "cannot write the input file");
  }
  const std::int64_t before = fuzz->stats().liveNodes();
  showAndPlay(*fuzz, file);
  fuzz->textures().purge();  // each input starts from the same state
  require(fuzz->stats().liveNodes() == before, "nodes outlived their layout");
  return 0;
}
