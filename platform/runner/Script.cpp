// Script parsing.
#include "platform/runner/Script.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace runner {

namespace {

// Reads one script line at a time into a Command, keeping nothing between lines. parseLine trims
// the line, takes its first word as the verb and hands the rest to the branch for that verb: a
// host message, a wait, a touch with its target, or a bare command. An empty optional means either
// nothing to do or a bad line, and only `error` tells the two apart. framesForWait later turns a
// wait's seconds into whole frames.
std::string trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

bool parseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The end check refuses trailing text such as "3s"; isfinite refuses "inf", "nan" and
  // overflowing input such as "1e999".
  return end == text.c_str() + text.size() && std::isfinite(out);
}

bool parseTarget(const std::vector<std::string>& words, Target& out, std::string& error) {
  // words[0] is the verb, so a point makes three words. Three words that are not two numbers fall
  // through to the error at the end.
  if (words.size() == 3) {
    double x = 0, y = 0;
    if (parseNumber(words[1], x) && parseNumber(words[2], y)) {
      out.isPoint = true;
      out.point = {x, y};
      return true;
    }
  }
  if (words.size() == 2) {
    // One word is a node path, also when it reads as a number: layouts name nodes "2" or "0".
    const std::string& path = words[1];
    // front() and back() need a non-empty word, which splitting on whitespace ensures. Refused are
    // "/menu", "menu/" and "menu//play".
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
      error = "malformed node path";
      return false;
    }
    out.isPoint = false;
    out.path = path;
    return true;
  }
  error = "expected a target: X Y or a node path";
  return false;
}

}  // namespace

// Part of a frame counts as a whole one: 0.05 s gives ceil(1.499) = 2. Taking off 0.001 keeps a
// rounding error just above a whole number from adding a frame: 1 s gives ceil(29.999) = 30. Zero
// seconds give 0 frames.
long framesForWait(engine::Seconds seconds) {
  return static_cast<long>(std::ceil(engine::kFramesPerSecond * seconds - 0.001));
}

std::optional<Command> parseLine(const std::string& raw, std::string& error) {
  // Cleared first because callers read an empty result with an empty `error` as a line to skip.
  error.clear();
  const std::string line = trim(raw);
  if (line.empty() || line.front() == '#') return std::nullopt;
  std::string verb = line.substr(0, line.find_first_of(" \t"));
  const std::string rest = trim(line.substr(verb.size()));
  // Handled before comments are cut off, so a '#' inside the message is kept.
  if (verb == "host") {
    if (rest.empty()) {
      error = "host needs a message";
      return std::nullopt;
    }
    return Command{Command::Kind::Host, 0, {}, rest};
  }
  // Everything but a host message may carry a trailing comment.
  std::string body = line;
  if (const auto hash = body.find('#'); hash != std::string::npos)
    body = trim(body.substr(0, hash));
  std::vector<std::string> words;
  std::istringstream in(body);
  for (std::string w; in >> w;) words.push_back(w);

  if (verb == "wait") {
    double s = 0;
    // The upper bound keeps the frame count within a long: 1e6 seconds are 30,000,000 frames.
    if (words.size() != 2 || !parseNumber(words[1], s) || s < 0 || s > 1e6) {
      error = "wait needs a number of seconds";
      return std::nullopt;
    }
    return Command{Command::Kind::Wait, s, {}, {}};
  }
  const struct {
    const char* word;
    Command::Kind kind;
  } touches[] = {{"tap", Command::Kind::Tap},
                 {"down", Command::Kind::Down},
                 {"move", Command::Kind::Move},
                 {"up", Command::Kind::Up}};
  for (const auto& t : touches) {
    if (verb != t.word) continue;
    Command c{t.kind, 0, {}, {}};
    if (!parseTarget(words, c.target, error)) return std::nullopt;
    return c;
  }
  const struct {
    const char* word;
    Command::Kind kind;
  } bare[] = {{"back", Command::Kind::Back},
              {"background", Command::Kind::Background},
              {"foreground", Command::Kind::Foreground}};
  for (const auto& b : bare) {
    if (verb != b.word) continue;
    if (words.size() != 1) {
      error = std::string(b.word) + " takes nothing after it";
      return std::nullopt;
    }
    return Command{b.kind, 0, {}, {}};
  }
  error = "unknown command '" + verb + "'";
  return std::nullopt;
}

}  // namespace runner
