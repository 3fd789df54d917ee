// An engine for one benchmark run, writing into a temporary folder that goes with it.
#pragma once

#include <filesystem>
#include <memory>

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
  const std::filesystem::path& writable() const { return writable_; }

 private:
  std::filesystem::path writable_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
