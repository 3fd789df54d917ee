// The whole game under arbitrary touches, drags, back keys, host messages and trips to the
// background, starting from any scene: nothing crashes or escapes a handler, and once the
// stage is taken down and its last capture done, no node is left alive.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/PanfableApp.hpp"
#include "app/SceneCatalog.hpp"
#include "engine/nodes/SceneRegistry.hpp"
#include "platform/runner/Session.hpp"
#include "support/FuzzCheck.hpp"

namespace {

using fuzzing::require;

// One input plays at most this much game, so that a run tries many inputs.
constexpr long kMostFrames = 60 * engine::kFramesPerSecond;
// A wait is 1 to this many frames.
constexpr int kLongestWait = 3 * engine::kFramesPerSecond;

// The host's answers the game acts on; the bridge's own fuzzer feeds it arbitrary text.
const char* const kAdCodes[] = {"0", "5", "10", "20", "31", "40"};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  // The next byte, 0 past the end.
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string hostMessage(const std::string& name, const std::string& bundleid) {
  return R"({"calling_method_name":")" + name + R"(","calling_method_params":{"bundleid":")" +
         bundleid + R"("}})";
}

// A command from the next bytes, and how many frames it runs.
runner::Command nextCommand(Bytes& in, long& frames) {
  using Kind = runner::Command::Kind;
  constexpr Kind kTouches[] = {Kind::Tap, Kind::Down, Kind::Move, Kind::Up};
  runner::Command command{};
  frames = 0;
  const int op = in.next() % 9;
  if (op < 4) {
    command.kind = kTouches[op];
    command.target.point = {in.next() * engine::Screen::kDesignSize.width / 255,
                            in.next() * engine::Screen::kDesignSize.height / 255};
  } else if (op == 4) {
    command.kind = Kind::Back;
  } else if (op == 5) {
    command.kind = Kind::Host;
    command.json = in.next() % 2 == 0
                       ? hostMessage("returnFromUnity", kAdCodes[in.next() % std::size(kAdCodes)])
                       : hostMessage("returnFromBanner", std::to_string(in.next()));
  } else if (op == 6 || op == 7) {
    command.kind = op == 6 ? Kind::Background : Kind::Foreground;
  } else {
    frames = 1 + in.next() % kLongestWait;
    command.kind = Kind::Wait;
    command.seconds = engine::framesToSeconds(frames);
  }
  return command;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  engine::SceneRegistry registry;
  registerScenes(registry, DishList::standard());
  const std::vector<std::string> scenes = registry.names();
  runner::SimOptions options;
  options.start = scenes[in.next() % scenes.size()];
  std::ostream nowhere(nullptr);
  runner::Session session(options, makePanfableApp, nowhere);
  std::string error;
  require(session.prepare(error), "a registered scene cannot start");
  session.launch();
  for (long played = 0; !in.empty() && played < kMostFrames && !session.ended();) {
    long frames = 0;
    const runner::Command command = nextCommand(in, frames);
    require(session.execute(command, error), "a command at a point failed");
    played += frames;
  }
  engine::Engine& e = session.engine();
  e.stage().shutDown();
  e.stage().resume();
  e.stage().advanceFrame();  // a photo still due is taken and lets go of its scene
  require(e.stats().liveNodes() == 0, "nodes outlived the stage");
  return 0;
}
