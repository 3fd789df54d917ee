// Trace lines.
#include "support/TraceText.hpp"

#include <cmath>
#include <sstream>

namespace testing_support {

namespace {

// Turns trace events into short text and compares it with expected tables. Field values become
// strings here, brief joins them into one line per event, and the list functions filter by kind or
// time. Times are matched on the grid of 30 frames a second, with small tolerances for rounding.
std::string valueText(const engine::TraceValue* v) {
  if (v == nullptr) return "";
  return std::visit(
      [](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, bool>) return x ? "true" : "false";
        if constexpr (std::is_same_v<X, std::int64_t>) return std::to_string(x);
        if constexpr (std::is_same_v<X, double>) {
          std::ostringstream out;
          // The stream's default of six significant digits applies, so 2.0 becomes "2" and 0.5
          // stays "0.5".
          out << x;
          return out.str();
        }
        if constexpr (std::is_same_v<X, std::string>) return x;
      },
      *v);
}

}  // namespace

std::string brief(const engine::TraceEvent& e) {
  // An absent field reads as empty text, so a missing "loop" simply adds no suffix.
  auto f = [&e](const char* name) { return valueText(e.field(name)); };
  const std::string& k = e.kind;
  if (k == "sound") return "sound " + f("file") + (f("loop") == "true" ? " loop" : "");
  if (k == "music") return "music " + f("file") + (f("loop") == "true" ? " loop" : "");
  if (k == "clip")
    return "clip " + f("timeline") + " " + f("clip") + (f("loop") == "true" ? " loop" : "");
  if (k == "pause") return "pause " + f("timeline") + " " + f("frame");
  if (k == "particle") return "particle " + f("file") + " " + f("op");
  if (k == "bridge") return "bridge " + f("msg");
  if (k == "set") return "set " + f("key") + " " + f("value");
  if (k == "visible") return "visible " + f("node") + " " + f("value");
  if (k == "texture") return "texture " + f("node") + " " + f("file");
  if (k == "url") return "url " + f("url");
  if (k == "log") return "log " + f("text");
  if (k == "scene" || k == "ready") return k + " " + f("name");
  if (k == "volume") return "volume " + f("value");
  if (k == "capture") return "capture " + f("file");
  if (k == "captured") return "captured " + f("ok");
  if (k == "exit") return "exit " + f("status");
  // A kind with no case above is shown by its name alone, without its fields.
  return k;
}

std::vector<std::string> briefLines(const std::vector<engine::TraceEvent>& events,
                                    const std::vector<std::string>& kinds) {
  std::vector<std::string> lines;
  for (const auto& e : events)
    for (const auto& kind : kinds)
      if (e.kind == kind) lines.push_back(brief(e));
  return lines;
}

double frameAtOrAfter(double t) {
  // The slack stops a time already on a frame from moving to the next: 0.3 s is frame 9 and stays
  // 0.3, while 0.34 s is 10.2 frames and becomes 11/30.
  return std::ceil(t * 30 - 1e-6) / 30;
}

std::vector<Timed> timedLines(const std::vector<engine::TraceEvent>& events,
                              const std::vector<std::string>& leaveOut) {
  std::vector<Timed> out;
  for (const auto& e : events) {
    bool skip = false;
    for (const auto& kind : leaveOut) skip = skip || e.kind == kind;
    if (!skip) out.push_back({e.t, brief(e)});
  }
  return out;
}

std::string missingLines(const std::vector<Timed>& actual, double origin,
                         const std::vector<Timed>& expected) {
  std::ostringstream report;
  for (const Timed& want : expected) {
    // With origin 1 and offset 0.25 the line is due at 37.5 frames, so it is looked for at frame
    // 38, about 1.267 s.
    const double at = frameAtOrAfter(origin + want.t);
    // A match is not used up, so two equal expected lines due at the same frame are both met by
    // one actual line.
    bool found = false;
    for (const Timed& got : actual)
      found = found || (std::abs(got.t - at) < 1e-6 && got.what == want.what);
    if (!found) {
      report << "missing at " << at << " (+" << want.t << "): " << want.what << "\n  near:";
      // Lists what happened within 0.2 s, or six frames, either side, so a line that came early or
      // late can be spotted.
      for (const Timed& got : actual)
        if (std::abs(got.t - at) < 0.2) report << "\n    " << got.t << " " << got.what;
      report << "\n";
    }
  }
  return report.str();
}

std::vector<std::string> framedLines(const std::vector<engine::TraceEvent>& events, double origin,
                                     const std::vector<std::string>& kinds) {
  std::vector<std::string> lines;
  for (const auto& e : events) {
    if (e.t < origin - 1e-9) continue;
    // Rounding to the nearest frame gives "@3" for an event 0.1 s after the origin, even if the
    // difference comes out slightly off.
    for (const auto& kind : kinds)
      if (e.kind == kind)
        lines.push_back("@" + std::to_string(std::lround((e.t - origin) * 30)) + " " + brief(e));
  }
  return lines;
}

std::vector<std::string> layoutFaults(const std::vector<engine::TraceEvent>& events) {
  std::vector<std::string> faults;
  for (const auto& e : events) {
    const std::string text = e.kind == "log" ? e.text("text") : "";
    // rfind with position 0 can match only at the start, so this is a prefix test; the empty text
    // of other kinds fails it.
    if (text.rfind("layout ", 0) == 0 || text.rfind("timeline ", 0) == 0) faults.push_back(text);
  }
  return faults;
}

}  // namespace testing_support
