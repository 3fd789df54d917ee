// The runner's --screenshot-dir: the screen drawn off-screen and written as numbered PNGs, with
// a line for each in the folder's captions file saying what led to it.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/context/Engine.hpp"
#include "engine/media/Canvas.hpp"

namespace runner {

// What led to a screenshot: the scene it was done in and the command or the tap.
struct Caption {
  std::string scene;
  std::string what;
};

class Screenshots {
 public:
  // Beside the pictures: one line per picture, "0001.png<TAB>scene<TAB>what".
  static constexpr const char* kCaptionsFile = "captions.tsv";

  explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Makes the folder and starts its captions file afresh; false with `error` when either
  // cannot be made.
  bool prepare(std::string& error);
  // Draws the stage as it stands, writes the next file (0001.png, 0002.png, ...) and its
  // caption line; false with `error` when it cannot be written. Drawing reports nothing to
  // the trace.
  bool take(engine::Engine& engine, const Caption& caption, std::string& error);
  int taken() const { return count_; }

 private:
  std::filesystem::path folder_;
  std::ofstream captions_;
  std::unique_ptr<engine::Canvas> canvas_;
  int count_ = 0;
};

}  // namespace runner
