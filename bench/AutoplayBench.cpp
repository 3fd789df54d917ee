// The whole autoplay, headless, as `panfable-sim --autoplay` runs it: how many times faster than
// real time it plays, and the memory the process peaks at.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>

#include "app/PanfableApp.hpp"
#include "platform/sim/Autoplay.hpp"
#include "platform/sim/Session.hpp"

namespace {

void BM_Autoplay(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    std::ostringstream trace, report;
    sim::Session session(sim::SimOptions{}, makePanfableApp, trace);
    std::string error;
    if (!session.prepare(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    session.launch();
    if (sim::Autoplay(session, report).run() != 0) {
      state.SkipWithError("the autoplay did not finish");
      break;
    }
    simulated += session.engine().stage().now();
  }
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(BM_Autoplay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
