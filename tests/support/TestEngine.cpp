// Test engine.
#include "support/TestEngine.hpp"

#include <cmath>
#include <cstdlib>

namespace testing_support {

// Sets up an engine for one test over a recording platform and a given or temporary folder. Its
// trace events are gathered under a mutex, while run and tap move it along.
std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "panfable-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

TestEngine::TestEngine(Options options, const engine::PictureCacheConfig& pictures) {
  writable_ = options.writable;
  if (writable_.empty()) {
    temporary_ = std::make_unique<engine::TemporaryFolder>("panfable-test-");
    if (temporary_->path().empty()) std::abort();
    writable_ = temporary_->path();
  }
  engine::EngineConfig config;
  config.assets = options.assets;
  config.writable = writable_;
  config.frame = options.frame;
  config.seed = options.seed;
  config.settingsDurability = options.settingsDurability;
  config.pictures = pictures;
  auto platform = std::make_unique<engine::RecordingPlatform>();
  // Kept before the move, because the configuration takes ownership on the next line.
  platform_ = platform.get();
  config.platform = std::move(platform);
  config.traceSinks.push_back([this](const engine::TraceEvent& e) {
    std::lock_guard lock(mutex_);
    events_.push_back(e);
  });
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

TestEngine::~TestEngine() = default;

// Returns a copy made under the lock, so a caller can walk it while new events arrive.
std::vector<engine::TraceEvent> TestEngine::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<engine::TraceEvent> TestEngine::events(const std::string& kind) const {
  std::lock_guard lock(mutex_);
  std::vector<engine::TraceEvent> out;
  for (const auto& e : events_)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void TestEngine::clearEvents() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

void TestEngine::run(engine::Seconds seconds) {
  // A started frame counts as whole, but the 0.001 absorbs rounding noise: 9.0002 frames run 9,
  // while 9.5 run 10. Zero seconds run none.
  const long frames = static_cast<long>(std::ceil(engine::kFramesPerSecond * seconds - 0.001));
  for (long i = 0; i < frames; ++i) engine_->stage().advanceFrame();
}

void TestEngine::tap(engine::Vec2 design) {
  const engine::Vec2 view = engine_->screen().glToView(design);
  // Down and up share one point and no frame runs between them.
  engine_->input().touchDown(0, view);
  engine_->input().touchUp(0, view);
}

}  // namespace testing_support
