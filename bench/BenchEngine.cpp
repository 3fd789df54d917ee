// Benchmark engine set-up and tear-down.
#include "bench/BenchEngine.hpp"

#include <cerrno>
#include <system_error>

namespace bench {

// An empty path means that no folder could be made. Throwing here, before the engine exists, keeps
// it from being configured with nowhere to write.
BenchEngine::BenchEngine() : writable_("panfable-bench-") {
  if (writable_.path().empty())
    throw std::system_error(errno, std::generic_category(), "bench: no temporary folder");
  engine::EngineConfig config;
  config.assets = PANFABLE_ASSETS_DIR;
  config.writable = writable_.path();
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

BenchEngine::~BenchEngine() = default;

}  // namespace bench
