// The settings store: a write held in memory, a write made durable, and a read.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEngine.hpp"

namespace {

// About as many keys as the game keeps.
void fillStore(engine::Settings& settings) {
  for (int i = 0; i < 20; ++i) settings.setString("key" + std::to_string(i), "value");
  settings.flush();
}

void BM_SettingsSet(benchmark::State& state) {
  bench::BenchEngine engine;
  engine::Settings& settings = engine->settings();
  fillStore(settings);
  std::int64_t n = 0;
  for (auto _ : state) settings.setInt("adData", ++n);
}
BENCHMARK(BM_SettingsSet);

// What a frame end costs after a write: the whole store encoded and replaced on disk.
void BM_SettingsSetAndFlush(benchmark::State& state) {
  bench::BenchEngine engine;
  engine::Settings& settings = engine->settings();
  fillStore(settings);
  std::int64_t n = 0;
  for (auto _ : state) {
    settings.setInt("adData", ++n);
    settings.flush();
  }
}
BENCHMARK(BM_SettingsSetAndFlush)->Unit(benchmark::kMicrosecond);

void BM_SettingsGet(benchmark::State& state) {
  bench::BenchEngine engine;
  engine::Settings& settings = engine->settings();
  fillStore(settings);
  settings.setInt("adData", 100);
  for (auto _ : state) benchmark::DoNotOptimize(settings.getInt("adData", 0));
}
BENCHMARK(BM_SettingsGet);

}  // namespace
