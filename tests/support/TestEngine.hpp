// A fresh engine for one test: a temporary writable folder and a recorded trace.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/basics/TemporaryFolder.hpp"
#include "engine/context/Engine.hpp"

namespace testing_support {

class TestEngine {
 public:
  struct Options {
    engine::Size frame{960, 640};
    std::filesystem::path assets = PANFABLE_ASSETS_DIR;
    std::filesystem::path writable;  // empty: a new temporary folder
    std::uint32_t seed = 1;
    engine::Settings::Durability settingsDurability = engine::Settings::Durability::Synced;
  };

  TestEngine() : TestEngine(Options{}) {}
  explicit TestEngine(Options options, const engine::PictureCacheConfig& pictures = {});
  ~TestEngine();

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  engine::RecordingPlatform& platform() { return *platform_; }
  const std::filesystem::path& writable() const { return writable_; }

  // Every event so far, or those of one kind.
  std::vector<engine::TraceEvent> events() const;
  std::vector<engine::TraceEvent> events(const std::string& kind) const;
  void clearEvents();

  // Whole frames until `seconds` more have passed.
  void run(engine::Seconds seconds);
  // A tap at a design point: down and up through the view conversion, as a finger would.
  void tap(engine::Vec2 design);

 private:
  std::filesystem::path writable_;
  std::unique_ptr<engine::TemporaryFolder> temporary_;  // when none was given; after the engine
  engine::RecordingPlatform* platform_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<engine::TraceEvent> events_;
  std::unique_ptr<engine::Engine> engine_;
};

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTempFolder();

}  // namespace testing_support
