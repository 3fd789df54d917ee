// An engine for one benchmark run, writing into a temporary folder that goes with it.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/basics/TemporaryFolder.hpp"
#include "engine/context/Engine.hpp"

namespace bench {

class BenchEngine {
 public:
  BenchEngine();
  ~BenchEngine();
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& writable() const { return writable_.path(); }

 private:
  engine::TemporaryFolder writable_;  // goes after the engine, whose last flush writes there
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
