// Trace events as short lines, for tests that compare what happened with a transcribed table.
#pragma once

#include <string>
#include <vector>

#include "engine/basics/Trace.hpp"

namespace testing_support {

// "sound FILE", "sound FILE loop", "clip TIMELINE CLIP", "clip TIMELINE CLIP loop",
// "stopSounds", "particle FILE reset", "bridge MSG", "set KEY VALUE", "visible NODE true",
// "texture NODE FILE", "url URL", "log TEXT", "scene NAME", "ready NAME", "pause TIMELINE
// FRAME", "capture FILE", "captured true", "exit 0".
std::string brief(const engine::TraceEvent& event);

// The events of the named kinds, in order, as brief lines.
std::vector<std::string> briefLines(const std::vector<engine::TraceEvent>& events,
                                    const std::vector<std::string>& kinds);

// The time of the first frame at or after `t`: when an effect due at `t` happens.
double frameAtOrAfter(double t);

struct Timed {
  double t;
  std::string what;
};

// Every event as a Timed line, leaving out the kinds named.
std::vector<Timed> timedLines(const std::vector<engine::TraceEvent>& events,
                              const std::vector<std::string>& leaveOut = {"log"});

// Empty when every expected line (offsets from `origin`, due at the first frame at or after
// origin + offset) is among `actual` at exactly that frame; otherwise says what is missing.
std::string missingLines(const std::vector<Timed>& actual, double origin,
                         const std::vector<Timed>& expected);

// The events of the named kinds from `origin` on, each as "@N line" with N the whole frames
// since `origin`: a whole sequence with its timing, for exact comparison.
std::vector<std::string> framedLines(const std::vector<engine::TraceEvent>& events, double origin,
                                     const std::vector<std::string>& kinds);

// The log lines of layouts that failed to load or timelines that missed a node or clip.
std::vector<std::string> layoutFaults(const std::vector<engine::TraceEvent>& events);

}  // namespace testing_support
