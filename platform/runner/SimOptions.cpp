// Command-line parsing.
#include "platform/runner/SimOptions.hpp"

#include <charconv>

namespace runner {

namespace {

// Fills a SimOptions from the arguments of the runner without a window, in one pass from left to
// right. Options with a value take the next argument through a lambda in parseSimOptions; text
// goes straight into its field, while sizes, seeds and lists of trace kinds are parsed first. The
// first fault sets `error` and returns nothing, so no half-filled options get out. What the values
// refer to, such as a start scene or a folder, is not checked here.
bool parseSize(const std::string& text, engine::Size& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto r1 = std::from_chars(begin, begin + x, w);
  auto r2 = std::from_chars(begin + x + 1, end, h);
  // Each number has to fill its part exactly: "960x640" passes, while "960 x640", "x640" and
  // "960x640x2" do not.
  if (r1.ec != std::errc() || r1.ptr != begin + x || r2.ec != std::errc() || r2.ptr != end)
    return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  out = {static_cast<double>(w), static_cast<double>(h)};
  return true;
}

// Empty parts are dropped: "a,,b," gives "a" and "b", and empty text gives an empty list. After a
// final comma `from` equals the size, which substr still accepts and turns into an empty part.
std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    const auto comma = text.find(',', from);
    const std::string part =
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return parts;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Stepping `i` here makes the loop pass over the value. What follows is taken unchecked, so an
    // empty text or one beginning with "--" counts as a value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--assets") {
      // An empty value is accepted and means the same as leaving the option out, since the field
      // is empty by default.
      if (!value(options.assets)) return std::nullopt;
    } else if (arg == "--writable") {
      if (!value(options.writable)) return std::nullopt;
    } else if (arg == "--start") {
      if (!value(options.start)) return std::nullopt;
    } else if (arg == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (arg == "--screenshot-dir") {
      if (!value(options.screenshotDir)) return std::nullopt;
    } else if (arg == "--draw") {
      options.draw = true;
    } else if (arg == "--frame-times") {
      if (!value(options.frameTimes)) return std::nullopt;
    } else if (arg == "--size") {
      if (!value(text)) return std::nullopt;
      if (!parseSize(text, options.frame)) {
        error = "--size wants WxH in pixels, not '" + text + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      if (!value(text)) return std::nullopt;
      std::uint32_t seed = 0;
      auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
      // The whole text must be a number that fits 32 bits: "7" passes, while "-1", "7a" and
      // "4294967296" are refused.
      if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        error = "--seed wants a whole number, not '" + text + "'";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--parental-gate") {
      options.parentalGate = true;
    } else if (arg == "--no-trace") {
      if (!value(text)) return std::nullopt;
      // Replaces the list, so of two --no-trace options only the last counts; several kinds go
      // into one, as "a,b".
      options.silenced = splitCommas(text);
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace runner
