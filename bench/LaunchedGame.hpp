// The game launched at a named scene, as the runner's --start does it, in an engine of its own.
#pragma once

#include <string>

#include "app/PanfableApp.hpp"
#include "bench/BenchEngine.hpp"

namespace bench {

class LaunchedGame {
 public:
  explicit LaunchedGame(const std::string& sceneClass);

  engine::Engine& engine() { return *engine_; }
  engine::Stage& stage() { return engine_->stage(); }
  // Whole frames until `seconds` more have passed.
  void runFor(engine::Seconds seconds);

 private:
  BenchEngine engine_;
  PanfableApp app_;
};

}  // namespace bench
