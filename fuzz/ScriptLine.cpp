// The runner's script reader on arbitrary scripts: every line is either a command that can
// be carried out, nothing (blank or comment), or a named error.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/runner/Script.hpp"
#include "support/FuzzCheck.hpp"

namespace {

using fuzzing::require;

// Splits the input into lines, parses each one and holds the result to one of three outcomes: a
// command with usable values, nothing at all, or an error. This function decides independently of
// the parser which lines may give nothing, so the two must agree on what counts as blank or a
// comment.
bool blankOrComment(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

void checkTarget(const runner::Target& target) {
  if (target.isPoint) {
    require(std::isfinite(target.point.x) && std::isfinite(target.point.y), "point not finite");
    return;
  }
  const std::string& path = target.path;
  require(!path.empty(), "empty node path");
  // The paths "/a", "a/" and "a//b" would each contain an empty name.
  require(path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos,
          "node path with an empty name");
  require(path.find_first_of(" \t#") == std::string::npos, "node path holds a blank or comment");
}

void checkLine(const std::string& line) {
  // Starts filled, so that a parser that forgets to clear it for a good or blank line is caught.
  std::string error = "stale";
  const auto command = runner::parseLine(line, error);
  if (!command) {
    // For "  # note" the right side is true, so the error must be empty; for a refused line it is
    // false, so the error must be filled.
    require(error.empty() == blankOrComment(line), "error set for a blank line, or missing");
    return;
  }
  require(error.empty(), "a command and an error at once");
  using Kind = runner::Command::Kind;
  switch (command->kind) {
    case Kind::Wait:
      // A NaN fails both comparisons, so it is rejected here too.
      require(command->seconds >= 0 && command->seconds <= 1e6, "wait out of range");
      require(runner::framesForWait(command->seconds) >= 0, "wait runs backwards");
      break;
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      checkTarget(command->target);
      break;
    case Kind::Host:
      require(!command->json.empty(), "host without a message");
      break;
    case Kind::Back:
    case Kind::Background:
    case Kind::Foreground:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(script, line);) checkLine(line);
  return 0;
}
