// The step-by-step player of the dish tests.
#include "DishPlay.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace dish_play {

namespace {

using testing_support::Timed;

// Taps a target in a simulated run and checks that the trace and the enabled steps follow a table
// row to the frame. play waits for the row's step, checks the target's box and hands over to
// tapAndExpect. That turns the beats into times counted from the tap, notes how many events the
// trace holds, taps, steps the run frame by frame and compares what effectsFrom finds after the
// mark. The mark is an index into the trace, so the trace must not be cleared between the tap and
// the comparison.
struct Expectation {
  std::vector<Timed> lines;  // offsets from the tap
  std::vector<std::pair<double, int>> enables;
};

Expectation expand(const std::vector<Beat>& beats) {
  Expectation out;
  double at = 0;
  for (const Beat& beat : beats) {
    // Waits add up: beats of 0, 1.5 and 0.5 fall due 0, 1.5 and 2 seconds after the tap.
    at += beat.wait;
    for (const std::string& line : beat.lines) {
      if (line == "celebrate") {
        out.lines.push_back({at, "sound sounds/completion.mp3"});
        out.lines.push_back({at, "particle misc/particles/explosion__.plist reset"});
      } else if (line.rfind("enable ", 0) == 0) {
        out.enables.push_back({at, std::stoi(line.substr(7))});
      } else {
        out.lines.push_back({at, line});
      }
    }
  }
  return out;
}

// '#' in an expected line stands for a whole number (a random pick).
bool sameLine(const std::string& want, const std::string& got) {
  std::size_t g = 0;
  for (const char c : want) {
    if (c != '#') {
      if (g >= got.size() || got[g] != c) return false;
      ++g;
      continue;
    }
    // '#' takes the whole run of digits and needs at least one: "deco/#.mp3" matches "deco/12.mp3"
    // but not "deco/.mp3".
    const std::size_t digits = g;
    while (g < got.size() && std::isdigit(static_cast<unsigned char>(got[g]))) ++g;
    if (g == digits) return false;
  }
  // Text left over in `got` is a mismatch, so a plain sound line does not accept the same sound
  // with " loop" behind it.
  return g == got.size();
}

std::string listing(const std::vector<Timed>& lines, double origin) {
  std::ostringstream out;
  for (const Timed& l : lines) out << "\n  +" << l.t - origin << " " << l.what;
  return out.str();
}

}  // namespace

DishPlay::DishPlay(testing_support::SimRun& run, std::set<std::string> background)
    : run_(run), background_(std::move(background)) {}

DishScene& DishPlay::dish() {
  engine::Node* scene = run_.scene();
  DishScene* found = nullptr;
  if (scene != nullptr && !scene->children().empty())
    found = dynamic_cast<DishScene*>(scene->children().front().get());
  if (found == nullptr) throw std::runtime_error("the running scene is not a dish");
  return *found;
}

bool DishPlay::waitForStep(int step, double limit) {
  return run_.waitUntil([&] { return dish().steps().isEnabled(step); }, limit);
}

void DishPlay::play(const Row& row) {
  SCOPED_TRACE("step " + std::to_string(row.step));
  ASSERT_TRUE(waitForStep(row.step)) << "step " << row.step << " never enabled";
  EXPECT_EQ(dish().steps().enabledSteps(), std::vector<int>{row.step});
  // Without a node for the step the box checks are skipped and the tap still goes ahead.
  if (engine::Node* target = dish().steps().targetNode(row.step)) {
    const engine::Rect box = target->worldBoundingBox();
    EXPECT_LT(box.maxX(), 880) << row.target << " reaches into the button column";
    EXPECT_GE(box.minX(), 0) << row.target << " is off-screen";
    EXPECT_TRUE(box.minY() >= 0 && box.maxY() <= 640) << row.target << " is off-screen";
  }
  tapAndExpect(row.target, row.beats);
}

void DishPlay::tapAndExpect(const std::string& target, const std::vector<Beat>& beats) {
  const Expectation want = expand(beats);
  // Both lists count towards the end, since the last beat may hold nothing but an enable.
  double end = 0;
  for (const Timed& l : want.lines) end = std::max(end, l.t);
  for (const auto& [at, step] : want.enables) end = std::max(end, at);

  const std::size_t mark = run_.events().size();
  const double tap = run_.now();
  run_.script("tap " + target);
  // Frame by frame: no step is enabled between the tap and the beat that enables the next.
  std::vector<int> enabled = dish().steps().enabledSteps();
  std::size_t nextEnable = 0;
  const double last = testing_support::frameAtOrAfter(tap + end);
  while (true) {
    // A due enable replaces the whole expected list, so the earlier step has to be off in that
    // same frame. Until the first one is due, the list read just after the tap must hold. The 1e-6
    // absorbs rounding in the sums of frame times.
    if (nextEnable < want.enables.size() &&
        run_.now() >= testing_support::frameAtOrAfter(tap + want.enables[nextEnable].first) - 1e-6)
      enabled = {want.enables[nextEnable++].second};
    if (dish().steps().enabledSteps() != enabled) {
      ADD_FAILURE() << "tap " << target << ": other steps enabled at +" << run_.now() - tap;
      // One failure is enough; the loop below still runs out the remaining time so that the
      // effects can be compared in full.
      break;
    }
    if (run_.now() >= last - 1e-6) break;
    run_.wait(engine::kFrameSeconds);
  }
  while (run_.now() < last - 1e-6) run_.wait(engine::kFrameSeconds);

  std::vector<Timed> expected;
  for (const Timed& l : want.lines)
    expected.push_back({testing_support::frameAtOrAfter(tap + l.t), l.what});
  // Lines due in the same frame keep the order they were written in, and the comparison goes index
  // by index, so order within a frame counts too.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Timed& a, const Timed& b) { return a.t < b.t - 1e-6; });
  const std::vector<Timed> actual = effectsFrom(mark);
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i)
    same =
        std::abs(actual[i].t - expected[i].t) < 1e-6 && sameLine(expected[i].what, actual[i].what);
  EXPECT_TRUE(same) << "tap " << target << "\nexpected:" << listing(expected, tap)
                    << "\nactual:" << listing(actual, tap);
}

void DishPlay::tapAndExpectNothing(const std::string& target) {
  const std::vector<int> enabled = dish().steps().enabledSteps();
  const std::size_t mark = run_.events().size();
  run_.script("tap " + target);
  run_.wait(engine::kFrameSeconds);
  EXPECT_EQ(effectsFrom(mark).size(), 0u)
      << "tap " << target << ":" << listing(effectsFrom(mark), run_.now());
  EXPECT_EQ(dish().steps().enabledSteps(), enabled) << "tap " << target;
}

std::vector<Timed> DishPlay::effectsFrom(std::size_t from) const {
  const std::vector<engine::TraceEvent> all = run_.events();
  std::vector<Timed> out;
  for (std::size_t i = from; i < all.size(); ++i) {
    const engine::TraceEvent& e = all[i];
    const std::string line = testing_support::brief(e);
    if (e.kind == "log" || e.kind == "set" || e.kind == "volume") continue;
    // Other particle events are dropped; the explosion stays because "celebrate" expects it.
    if (e.kind == "particle" && line.find("explosion__") == std::string::npos) continue;
    // Cuts the file name out of the line: in "clip car.csb ani1" the name starts at 5 and the next
    // space is at 12, which gives the 7 characters "car.csb".
    if (e.kind == "clip" && background_.count(line.substr(5, line.find(' ', 5) - 5))) continue;
    out.push_back({e.t, line});
  }
  return out;
}

std::vector<std::string> DishPlay::missingNames() const {
  std::vector<std::string> out;
  for (const engine::TraceEvent& e : run_.events()) {
    if (e.kind != "log") continue;
    const std::string text = testing_support::brief(e).substr(4);
    const bool missing = text.rfind("timeline ", 0) == 0 || text.rfind("layout ", 0) == 0 ||
                         text.find("no node") != std::string::npos ||
                         text.find("missing") != std::string::npos;
    if (missing) out.push_back(text);
  }
  return out;
}

std::string sound(const std::string& file) {
  return "sound " + file;
}
std::string soundLoop(const std::string& file) {
  return sound(file) + " loop";
}

}  // namespace dish_play
