// The host bridge both ways on the reference message, beside jansson's own figures for it.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.hpp"
#include "bench/ReferenceMessage.hpp"
#include "bridge/NDKHelper.hpp"
#include "bridge/SendMessageWithParams.hpp"

namespace {

// Building the JSON from the parameter value, encoding it and handing it to the host.
void BM_BridgeSend(benchmark::State& state) {
  bench::BenchEngine engine;
  const BridgeValue params(
      BridgeValue::Dictionary{{bench::kReferenceParam, bench::kReferenceValue}});
  for (auto _ : state) SendMessageWithParams(bench::kReferenceMethod, params);
}
BENCHMARK(BM_BridgeSend);

// Parsing the text and reading its members; the game handles no message of this name.
void BM_BridgeReceive(benchmark::State& state) {
  bench::BenchEngine engine;
  const std::string text = bench::kReferenceText;
  for (auto _ : state) NDKHelper::ReceiveMessage(text);
}
BENCHMARK(BM_BridgeReceive);

// A message the game acts on: the banner height lands in the settings and the game answers.
void BM_BridgeReceiveBannerHeight(benchmark::State& state) {
  bench::BenchEngine engine;
  const std::string text =
      R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"90"}})";
  for (auto _ : state) NDKHelper::ReceiveMessage(text);
}
BENCHMARK(BM_BridgeReceiveBannerHeight);

}  // namespace
