// Command-line parsing for the runners with a window.
#include "platform/runner/RunnerOptions.hpp"

#include <charconv>
#include <cmath>

namespace runner {

namespace {

// Turns the windowed runners' arguments into an Options in one left-to-right pass. parseOptions
// starts from the defaults in Options; each argument either sets a flag or pulls the argument
// after it through the `value` lambda, and sizes, seeds and seconds then go through the small
// parsers here. The first fault fills `error` and drops what was gathered so far, so a caller gets
// a whole Options or nothing. When an option is repeated, the last one wins. The help text is
// separate and has to be kept in step with the branches by hand.
constexpr int kLargestSide = 16384;

// from_chars stops at the first character it cannot use and still reports success, so "12a" is
// refused only because r.ptr falls short of the end. Empty text, a leading space or '+', and a
// value too large for Number fail as well, and so does "-1" when Number is unsigned. `out` may
// already be changed when this returns false.
template <typename Number>
bool parseWhole(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Splits at the first 'x': "960x640" has it at index 3, giving "960" and "640". In "960x640x2" the
// second half is "640x2", which parseWhole refuses. `out` is written only once both sides pass.
bool parseSize(const std::string& text, engine::Size& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
  // Both sides must lie in 1 to kLargestSide, the limit itself included.
  if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return false;
  out = {static_cast<double>(w), static_cast<double>(h)};
  return true;
}

bool parseSeconds(const std::string& text, engine::Seconds& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  // from_chars also reads "inf" and "nan" as floating-point values, hence the isfinite test. "0.5"
  // passes; "0" and "-2" do not.
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out) && out > 0;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string text;
    // Moves `i` on to the value, so the loop's own ++i then steps past it: for {"--seed", "7"} it
    // goes from 0 to 1 here and to 2 in the loop. The next argument is taken as it is, even when
    // it begins with "--". `arg` still refers to the option's name afterwards, which the error
    // messages rely on.
    auto value = [&] {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      text = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad option later in the line still makes the whole
      // parse fail.
      options.help = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--open-links") {
      options.openLinks = true;
    } else if (arg == "--parental-gate") {
      options.parentalGate = true;
    } else if (arg == "--unpaced") {
      options.unpaced = true;
    } else if (arg == "--assets" || arg == "--writable" || arg == "--final-frames") {
      if (!value()) return std::nullopt;
      // An empty path in Options stands for the default folder, or for no final frames, so an
      // empty value would pass unnoticed as if the option had not been given.
      if (text.empty()) {
        error = arg + " wants a folder";
        return std::nullopt;
      }
      (arg == "--assets"     ? options.assets
       : arg == "--writable" ? options.writable
                             : options.finalFrames) = text;
    } else if (arg == "--trace" || arg == "--frame-times" || arg == "--memory-report") {
      if (!value()) return std::nullopt;
      // Empty means "write no such file" in Options, so it cannot be accepted as a file name.
      if (text.empty()) {
        error = arg + " wants a file";
        return std::nullopt;
      }
      (arg == "--trace"         ? options.traceFile
       : arg == "--frame-times" ? options.frameTimes
                                : options.memoryReport) = text;
    } else if (arg == "--size") {
      if (!value()) return std::nullopt;
      if (!parseSize(text, options.frame)) {
        error = "--size wants WxH in pixels, not '" + text + "'";
        return std::nullopt;
      }
      // Tells "--size 960x640" apart from no --size at all, which leave the same numbers in
      // `frame`.
      options.sizeGiven = true;
    } else if (arg == "--seed") {
      if (!value()) return std::nullopt;
      if (!parseWhole(text, options.seed)) {
        error = "--seed wants a whole number, not '" + text + "'";
        return std::nullopt;
      }
    } else if (arg == "--quit-after") {
      if (!value()) return std::nullopt;
      // Parsed into a local because quitAfter is an optional: it stays unset unless a valid time
      // was given.
      engine::Seconds seconds = 0;
      if (!parseSeconds(text, seconds)) {
        error = "--quit-after wants a number of seconds above 0, not '" + text + "'";
        return std::nullopt;
      }
      options.quitAfter = seconds;
    } else {
      error = "unknown option '" + arg + "' (see --help)";
      return std::nullopt;
    }
  }
  return options;
}

// The defaults shown in brackets are plain text, so a change to those in Options has to be
// repeated here.
std::string usage() {
  return "usage: panfable [--size WxH] [--autoplay] [--quit-after S] [--open-links]\n"
         "                [--parental-gate] [--assets DIR] [--writable DIR] [--seed N]\n"
         "                [--unpaced] [--trace FILE] [--frame-times FILE] [--final-frames DIR]\n"
         "                [--memory-report FILE]\n"
         "\n"
         "  --size WxH      the window's first size in pixels (960x640); the game stretches\n"
         "                  to fill the window, however it is resized\n"
         "  --autoplay      the game plays itself\n"
         "  --quit-after S  close the window after S seconds of play\n"
         "  --open-links    open store pages with the desktop's opener (xdg-open)\n"
         "  --parental-gate an adult holds a button for three seconds before a store\n"
         "                  page opens\n"
         "  --assets DIR    the game's data files (the bundled assets)\n"
         "  --writable DIR  where the settings are kept (the user's data folder)\n"
         "  --seed N        the seed of the game's random sounds (1)\n"
         "  --unpaced       frames as fast as they go (each still 1/30 s of game time)\n"
         "  --trace FILE    write the game's trace to FILE, one JSON event a line\n"
         "  --frame-times FILE  one line a frame: game time, update, draw and present ms\n"
         "                  (draw and present 0 for a frame not drawn)\n"
         "  --final-frames DIR  when the game ends, write its last frame as the renderer drew\n"
         "                  it (DIR/renderer.png) and the stage alone as the software\n"
         "                  canvas draws it (DIR/canvas.png)\n"
         "  --memory-report FILE  when the game ends, write the process's resident memory\n"
         "                  once the window and its renderer were made, before the game's\n"
         "                  first frame, and its peak over the run, in kB (Linux only: from\n"
         "                  /proc/self/status; elsewhere no file is written)\n"
         "\n"
         "The mouse or the first finger on a touch screen is the finger; Escape, Backspace\n"
         "and a phone's back key are the back key. On a phone store pages always open.\n";
}

}  // namespace runner
