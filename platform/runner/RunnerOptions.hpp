// The command line of the runners with a window: the desktop program and the phone runner.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/basics/Time.hpp"

namespace runner {

struct Options {
  std::filesystem::path assets;    // empty: the project's bundled assets
  std::filesystem::path writable;  // empty: the user's data folder
  engine::Size frame{960, 640};    // the window's first size, and the game's screen in pixels
  std::uint32_t seed = 1;
  bool autoplay = false;
  bool openLinks = false;
  bool parentalGate = false;                 // starts with the parental gate on
  std::optional<engine::Seconds> quitAfter;  // game time after which the window closes itself
  bool sizeGiven = false;                    // --size was passed
  bool unpaced = false;                      // frames as fast as they go, not 30 a second
  std::filesystem::path traceFile;           // the trace as JSON lines, when not empty
  std::filesystem::path frameTimes;          // one line a frame, when not empty
  std::filesystem::path finalFrames;         // the last frame, read back and drawn in software
  std::filesystem::path memoryReport;        // resident memory before the first frame and peak
  bool help = false;
};

// Parses argv without the program name; on a bad option `error` says what is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// What --help prints.
std::string usage();

}  // namespace runner
