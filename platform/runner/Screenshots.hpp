// The runner's --screenshot-dir: the screen drawn off-screen and written as numbered PNGs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"

namespace runner {

class Screenshots {
 public:
  explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Makes the folder; false with `error` when it cannot be made.
  bool prepare(std::string& error);
  // Draws the stage as it stands and writes the next file (0001.png, 0002.png, ...); false
  // with `error` when it cannot be written. Drawing reports nothing to the trace.
  bool take(engine::Engine& engine, std::string& error);
  int taken() const { return count_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Canvas> canvas_;
  int count_ = 0;
};

}  // namespace runner
