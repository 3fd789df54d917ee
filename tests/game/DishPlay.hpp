// Plays a dish under the runner one tap at a time and holds what each tap sets off against a
// row transcribed from the dish's step table: every effect at its frame, in its order, and
// nothing else.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "cooking/DishScene.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

namespace dish_play {

// A wait (seconds after the beat before; 0 for "at once") and the trace lines due then.
// Two lines stand for more than one event: "celebrate" (the completion sound and the
// explosion burst) and "enable N" (step N alone becomes enabled in that frame). A '#' in a
// line stands for a whole number, for sounds picked at random.
struct Beat {
  double wait;
  std::vector<std::string> lines;
};

struct Row {
  int step;
  std::string target;  // a node path, or "X Y"
  std::vector<Beat> beats;
};

class DishPlay {
 public:
  // Clips of the `background` timelines (characters, car, bird) are left out of the rows.
  DishPlay(testing_support::SimRun& run, std::set<std::string> background);

  // The dish layer of the running scene; fails the test when there is none.
  DishScene& dish();
  // Runs frames until `step` is enabled, at most `limit` seconds; false when it never was.
  bool waitForStep(int step, double limit = 12);
  // Waits for the row's step, checks that its target lies clear of the button column, taps
  // it and compares what follows with the row, frame by frame.
  void play(const Row& row);
  // Taps `target` now and compares what follows with `beats`.
  void tapAndExpect(const std::string& target, const std::vector<Beat>& beats);
  // Taps `target` and expects no effect at all and the same steps enabled.
  void tapAndExpectNothing(const std::string& target);
  // The lines of the trace that rows describe, from the event numbered `from` on.
  std::vector<testing_support::Timed> effectsFrom(std::size_t from) const;
  // Every log line of the run that tells of a missing node, clip or layout.
  std::vector<std::string> missingNames() const;

 private:
  testing_support::SimRun& run_;
  std::set<std::string> background_;
};

// The words rows are written in: trace lines of sounds and clips.
std::string sound(const std::string& file);
std::string soundLoop(const std::string& file);
inline const std::string kPopClose = "sound sounds/pop_up_close.mp3";
inline const std::string kPopOpen = "sound sounds/pop_up_open.mp3";
inline const std::string kStop = "stopSounds";
inline const std::string kDecoSel = "sound sounds/decoSel/#.mp3";
inline const std::string kDeco = "sound sounds/deco/#.mp3";

// Clips of one timeline file: `main("chocklateW")`, `main.loop("chocklateAni")`.
struct ClipLines {
  std::string file;
  std::string operator()(const std::string& clip) const { return "clip " + file + " " + clip; }
  std::string loop(const std::string& clip) const { return (*this)(clip) + " loop"; }
};

}  // namespace dish_play
