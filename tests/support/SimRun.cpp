// In-process runner for tests.
#include "support/SimRun.hpp"

#include <gtest/gtest.h>

#include "app/PanfableApp.hpp"

namespace testing_support {

// Drives a session inside the test process: the constructor prepares and launches it, script and
// wait move it on, and a trace sink gathers the events that the queries return.
SimRun::SimRun(const std::string& start, runner::SimOptions options)
    : SimRun(start, std::move(options), makePanfableApp) {}

SimRun::SimRun(const std::string& start, runner::SimOptions options, runner::AppFactory makeApp) {
  options.start = start;
  session_ = std::make_unique<runner::Session>(options, makeApp, out_);
  // Added ahead of prepare and launch so that events from time zero are kept too.
  session_->engine().trace().addSink([this](const engine::TraceEvent& e) { events_.push_back(e); });
  std::string error;
  if (!session_->prepare(error)) ADD_FAILURE() << error;
  session_->launch();
}

void SimRun::script(const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream err;
  EXPECT_EQ(session_->runScript(in, err), 0) << err.str();
}

void SimRun::wait(double seconds) {
  session_->runFrames(runner::framesForWait(seconds));
}

std::vector<engine::TraceEvent> SimRun::eventsSince(double from) const {
  std::vector<engine::TraceEvent> out;
  // The small slack keeps an event whose time falls just below `from` through rounding.
  for (const auto& e : events_)
    if (e.t >= from - 1e-9) out.push_back(e);
  return out;
}

}  // namespace testing_support
