// The runner's script language: one command a line.
#pragma once

#include <optional>
#include <string>

#include "engine/basics/Geometry.hpp"
#include "engine/basics/Time.hpp"

namespace runner {

struct Target {
  bool isPoint = true;
  engine::Vec2 point;  // design coordinates
  std::string path;    // node names joined by '/'
};

struct Command {
  enum class Kind { Wait, Tap, Down, Move, Up, Back, Host, Background, Foreground } kind;
  engine::Seconds seconds = 0;
  Target target;
  std::string json;
};

// Nothing for a blank or comment line; `error` set for a bad one.
std::optional<Command> parseLine(const std::string& line, std::string& error);

// Whole frames that a `wait S` runs: ceil(30 S - 0.001).
long framesForWait(engine::Seconds seconds);

}  // namespace runner
