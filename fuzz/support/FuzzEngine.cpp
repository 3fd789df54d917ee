// Fuzzing engine set-up and tear-down.
#include "support/FuzzEngine.hpp"

#include <cstdlib>
#include <string>

#include "support/FuzzCheck.hpp"

namespace fuzzing {

namespace {

std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "panfable-fuzz-XXXXXX").string();
  require(::mkdtemp(pattern.data()) != nullptr, "cannot create a temporary folder");
  return pattern;
}

}  // namespace

FuzzEngine::FuzzEngine(engine::EngineConfig config) : writable_(makeTempFolder()) {
  config.writable = writable_;
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

FuzzEngine::~FuzzEngine() {
  engine_.reset();  // its last settings flush still writes into the folder
  std::error_code ec;
  std::filesystem::remove_all(writable_, ec);
}

}  // namespace fuzzing
