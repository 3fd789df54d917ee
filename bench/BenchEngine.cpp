// Benchmark engine set-up and tear-down.
#include "bench/BenchEngine.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace bench {

namespace {

std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "panfable-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "bench: cannot create " + pattern);
  return pattern;
}

}  // namespace

BenchEngine::BenchEngine() : writable_(makeTempFolder()) {
  engine::EngineConfig config;
  config.assets = PANFABLE_ASSETS_DIR;
  config.writable = writable_;
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

BenchEngine::~BenchEngine() {
  engine_.reset();  // its last settings flush still writes into the folder
  std::error_code ec;
  std::filesystem::remove_all(writable_, ec);
}

}  // namespace bench
