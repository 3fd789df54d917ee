// The runner's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/basics/Geometry.hpp"

namespace runner {

struct SimOptions {
  std::string assets;
  std::string writable;  // empty: a new temporary folder, removed at exit
  engine::Size frame{960, 640};
  std::string start;
  std::string script = "-";
  bool autoplay = false;
  bool parentalGate = false;  // starts with the parental gate on
  std::uint32_t seed = 1;
  std::string screenshotDir;
  bool draw = false;       // every frame drawn into the off-screen canvas
  std::string frameTimes;  // one line a frame, when not empty
  std::vector<std::string> silenced;
};

// Parses argv; on a bad option, `error` says what is wrong and nothing is returned.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace runner
