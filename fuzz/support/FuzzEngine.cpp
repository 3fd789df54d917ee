// Fuzzing engine set-up and tear-down.
#include "support/FuzzEngine.hpp"

#include "support/FuzzCheck.hpp"

namespace fuzzing {

// Makes the temporary folder first, stops the fuzzer if that failed, and only then builds the
// engine with it as writable folder.
FuzzEngine::FuzzEngine(engine::EngineConfig config) : writable_("panfable-fuzz-") {
  require(!writable_.path().empty(), "cannot create a temporary folder");
  config.writable = writable_.path();
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

FuzzEngine::~FuzzEngine() = default;

}  // namespace fuzzing
