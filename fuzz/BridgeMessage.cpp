// The incoming bridge entry on arbitrary texts from the host: nothing escapes it, and every
// answer the game sends meanwhile is a message the host can read.
#include <jansson.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge/NDKHelper.hpp"
#include "engine/basics/JsonRef.hpp"
#include "support/FuzzCheck.hpp"
#include "support/FuzzEngine.hpp"

namespace {

using fuzzing::require;

// Passes each input to the bridge's incoming entry as one message, then checks every text the
// engine handed to its host in the meantime. The outbox stands in for the host and only appends to
// a list it borrows. The harness owns that list and the engine; it is built once and serves all
// inputs, so the list is emptied before each message.
class Outbox final : public engine::HostChannel {
 public:
  explicit Outbox(std::vector<std::string>& texts) : texts_(texts) {}
  void deliver(const std::string& text) override { texts_.push_back(text); }

 private:
  std::vector<std::string>& texts_;
};

engine::EngineConfig withOutbox(std::vector<std::string>& sent) {
  engine::EngineConfig config;
  config.host = std::make_unique<Outbox>(sent);
  return config;
}

// The order of the members matters: the list must exist before the engine is given a reference to
// it, and must be destroyed after it.
struct Harness {
  std::vector<std::string> sent;
  fuzzing::FuzzEngine engine{withOutbox(sent)};
};

Harness& harness() {
  static Harness instance;
  return instance;
}

void checkAnswer(const std::string& text) {
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
  // unsigned, the second one catches them.
  require(std::all_of(text.begin(), text.end(),
                      [](char c) { return c >= 0x20 && static_cast<unsigned char>(c) < 0x80; }),
          "an answer holds more than printable ASCII");
  json_error_t error;
  const engine::JsonRef root(json_loadb(text.data(), text.size(), 0, &error));
  require(json_is_object(root.get()), "an answer that is not a JSON object");
  require(json_is_string(json_object_get(root.get(), "calling_method_name")),
          "an answer without a method name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness& h = harness();
  h.sent.clear();
  NDKHelper::ReceiveMessage(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& text : h.sent) checkAnswer(text);
  return 0;
}
