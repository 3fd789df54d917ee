// The game under the headless runner, in-process: script lines in, trace events out.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/basics/Trace.hpp"
#include "platform/runner/Session.hpp"

namespace testing_support {

class SimRun {
 public:
  // Launches the game; `start` names the first scene's class ("" for the launch's own).
  explicit SimRun(const std::string& start = "", runner::SimOptions options = {});
  SimRun(const std::string& start, runner::SimOptions options, runner::AppFactory makeApp);

  // Runs script lines (several may be separated by '\n'); fails the test on a bad line.
  void script(const std::string& lines);
  // Whole frames until `seconds` more have passed.
  void wait(double seconds);
  // Frames until `done` holds, at most `limit` seconds; answers whether it held.
  template <typename Done>
  bool waitUntil(Done done, double limit) {
    for (double waited = 0; waited < limit; waited += engine::kFrameSeconds) {
      if (done()) return true;
      session_->runFrames(1);
    }
    return done();
  }

  double now() { return session_->engine().stage().now(); }
  std::vector<engine::TraceEvent> events() const { return events_; }
  // Events from time `from` on (inclusive).
  std::vector<engine::TraceEvent> eventsSince(double from) const;
  void clear() { events_.clear(); }
  runner::Session& session() { return *session_; }
  engine::Engine& engine() { return session_->engine(); }
  engine::Node* scene() { return session_->engine().stage().runningScene(); }

 private:
  std::ostringstream out_;
  std::vector<engine::TraceEvent> events_;
  std::unique_ptr<runner::Session> session_;
};

}  // namespace testing_support
