// The whole autoplay, headless, from launch to the game-end popup and back to the selection:
// how many times faster than real time it plays, and the memory the runner peaks at.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/PanfableApp.hpp"
#include "engine/basics/TemporaryFolder.hpp"
#include "platform/runner/Autoplay.hpp"
#include "platform/runner/Session.hpp"

extern char** environ;

namespace {

// In this process, as the tests run it: the runner's session with its trace kept in memory.
void BM_Autoplay(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    std::ostringstream trace, report;
    runner::Session session(runner::SimOptions{}, makePanfableApp, trace);
    std::string error;
    if (!session.prepare(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    session.launch();
    if (runner::Autoplay(session, report).run() != 0) {
      state.SkipWithError("the autoplay did not finish");
      break;
    }
    simulated += session.engine().stage().now();
  }
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Autoplay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The simulated seconds from the summary line the runner ends with; 0 when it is missing.
double simulatedSeconds(const std::string& text) {
  const std::size_t at = text.find(" dishes finished, ");
  double seconds = 0;
  if (at != std::string::npos) std::sscanf(text.c_str() + at, " dishes finished, %lf", &seconds);
  return seconds;
}

// `panfable-sim --autoplay` as a user runs it, start-up included, its trace going nowhere, and
// with screenshots:1 a screenshot after every tap as `make run` takes them; the peak resident
// memory is that process's own.
void BM_AutoplayProcess(benchmark::State& state) {
  const engine::TemporaryFolder made("panfable-bench-autoplay-");
  if (made.path().empty()) {
    state.SkipWithError("cannot make a folder for the runner's report");
    return;
  }
  const std::string folder = made.path().string();
  const std::string report = folder + "/report.txt";
  std::string program = PANFABLE_SIM_PROGRAM, autoplay = "--autoplay",
              screenshots = "--screenshot-dir", shots = folder + "/shots";
  std::vector<char*> argv = {program.data(), autoplay.data()};
  if (state.range(0) != 0) argv.insert(argv.end(), {screenshots.data(), shots.data()});
  argv.push_back(nullptr);
  double simulated = 0, peakMB = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, report.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("panfable-sim --autoplay did not finish");
      break;
    }
    peakMB = std::max(peakMB, static_cast<double>(usage.ru_maxrss) / 1024);
    std::ifstream in(report);
    simulated += simulatedSeconds(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = peakMB;
}
BENCHMARK(BM_AutoplayProcess)
    ->ArgName("screenshots")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
