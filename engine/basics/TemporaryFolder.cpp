// The temporary folder, made with mkdtemp so that no one else's folder of the same name is used.
#include "engine/basics/TemporaryFolder.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path under = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (under / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
