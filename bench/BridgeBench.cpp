// The host bridge both ways, message by message, each beside jansson's own figure for the
// same object: building and encoding it, or parsing it and reading its members.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/BenchEngine.hpp"
#include "bench/BridgeMessages.hpp"
#include "bridge/NDKHelper.hpp"
#include "bridge/SendMessageWithParams.hpp"

namespace {

// Keeps the last text it was handed, as a host takes a message in.
class RecordingChannel final : public engine::HostChannel {
 public:
  explicit RecordingChannel(std::string& last) : last_(last) {}
  void deliver(const std::string& text) override { last_.assign(text); }

 private:
  std::string& last_;
};

// Building the message from its parameter value, encoding it and handing it to the host.
void BM_BridgeSend(benchmark::State& state, const bench::OutgoingMessage& message) {
  bench::BenchEngine engine;
  std::string delivered;
  engine->host().setChannel(std::make_unique<RecordingChannel>(delivered));
  const BridgeValue params =
      message.bundleid != nullptr
          ? BridgeValue(BridgeValue::Dictionary{{"bundleid", message.bundleid}})
          : BridgeValue();
  for (auto _ : state) SendMessageWithParams(message.method, params);
  if (delivered.find(message.method) == std::string::npos)
    state.SkipWithError("the host was not handed the message");
}

void BM_JanssonEncode(benchmark::State& state, const bench::OutgoingMessage& message) {
  for (auto _ : state) {
    json_t* root = json_object();
    json_object_set_new(root, "calling_method_name", json_string(message.method));
    if (message.bundleid != nullptr) {
      json_t* params = json_object();
      json_object_set_new(params, "bundleid", json_string(message.bundleid));
      json_object_set_new(root, "calling_method_params", params);
    }
    char* text = json_dumps(root, JSON_COMPACT | JSON_ENSURE_ASCII);
    benchmark::DoNotOptimize(text);
    std::free(text);
    json_decref(root);
  }
}

// Parsing the text and handling it: what the game does with it, answers to the host included.
void BM_BridgeReceive(benchmark::State& state, const bench::IncomingMessage& message) {
  bench::BenchEngine engine;
  std::string answer;
  engine->host().setChannel(std::make_unique<RecordingChannel>(answer));
  const std::string text = message.text;
  for (auto _ : state) NDKHelper::ReceiveMessage(text);
}

void BM_JanssonParse(benchmark::State& state, const bench::IncomingMessage& message) {
  const std::size_t length = std::strlen(message.text);
  for (auto _ : state) {
    json_error_t error;
    json_t* root = json_loadb(message.text, length, 0, &error);
    const json_t* params = json_object_get(root, "calling_method_params");
    benchmark::DoNotOptimize(json_string_value(json_object_get(root, "calling_method_name")));
    benchmark::DoNotOptimize(json_string_value(json_object_get(params, "bundleid")));
    json_decref(root);
  }
}

// Each message's pair of rows side by side.
bool registerBridgeBenchmarks() {
  for (const bench::OutgoingMessage& message : bench::kOutgoing) {
    const std::string label = message.label;
    benchmark::RegisterBenchmark(("BM_BridgeSend/" + label).c_str(), BM_BridgeSend, message);
    benchmark::RegisterBenchmark(("BM_JanssonEncode/" + label).c_str(), BM_JanssonEncode, message);
  }
  for (const bench::IncomingMessage& message : bench::kIncoming) {
    const std::string label = message.label;
    benchmark::RegisterBenchmark(("BM_BridgeReceive/" + label).c_str(), BM_BridgeReceive, message);
    benchmark::RegisterBenchmark(("BM_JanssonParse/" + label).c_str(), BM_JanssonParse, message);
  }
  return true;
}

const bool kBridgeBenchmarksRegistered = registerBridgeBenchmarks();

}  // namespace
