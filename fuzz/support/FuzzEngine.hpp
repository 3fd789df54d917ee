// The engine that a fuzzer runs all its inputs against, writing into a temporary folder
// that goes with it.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/basics/TemporaryFolder.hpp"
#include "engine/context/Engine.hpp"

namespace fuzzing {

class FuzzEngine {
 public:
  // `config.writable` is set to a new temporary folder.
  explicit FuzzEngine(engine::EngineConfig config);
  ~FuzzEngine();
  FuzzEngine(const FuzzEngine&) = delete;
  FuzzEngine& operator=(const FuzzEngine&) = delete;

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& writable() const { return writable_.path(); }

 private:
  engine::TemporaryFolder writable_;  // goes after the engine, whose last flush writes there
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzzing
