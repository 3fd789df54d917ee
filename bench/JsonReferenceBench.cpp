// jansson on its own, encoding and parsing the reference bridge message: the yardstick for
// the bridge's own figures.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <cstdlib>
#include <cstring>

#include "bench/ReferenceMessage.hpp"

namespace {

void BM_JanssonEncodeMessage(benchmark::State& state) {
  for (auto _ : state) {
    json_t* params = json_object();
    json_object_set_new(params, bench::kReferenceParam, json_string(bench::kReferenceValue));
    // json_object_set_new takes over the reference it is given, so params belongs to root once
    // set, and the single json_decref of root at the end releases the whole tree.
    json_t* root = json_object();
    json_object_set_new(root, "calling_method_name", json_string(bench::kReferenceMethod));
    json_object_set_new(root, "calling_method_params", params);
    char* text = json_dumps(root, JSON_COMPACT | JSON_ENSURE_ASCII);
    benchmark::DoNotOptimize(text);
    // json_dumps hands over a malloc'd string that is not part of the tree, so it needs its own
    // free.
    std::free(text);
    json_decref(root);
  }
}
BENCHMARK(BM_JanssonEncodeMessage);

void BM_JanssonParseMessage(benchmark::State& state) {
  const std::size_t length = std::strlen(bench::kReferenceText);
  for (auto _ : state) {
    json_error_t error;
    json_t* root = json_loadb(bench::kReferenceText, length, 0, &error);
    const json_t* params = json_object_get(root, "calling_method_params");
    // These strings are borrowed from the parsed tree, so they are read before json_decref frees
    // it.
    benchmark::DoNotOptimize(json_string_value(json_object_get(root, "calling_method_name")));
    benchmark::DoNotOptimize(json_string_value(json_object_get(params, bench::kReferenceParam)));
    json_decref(root);
  }
}
BENCHMARK(BM_JanssonParseMessage);

}  // namespace
