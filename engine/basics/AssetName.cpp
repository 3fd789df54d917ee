// Asset names.
#include "engine/basics/AssetName.hpp"

#include <filesystem>

namespace engine {

// Judges the name by its text alone, without the disk: "a..b" passes, but "a/../b" does not.
bool insideAssets(const std::string& name) {
  const std::filesystem::path path(name);
  if (path.has_root_path()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace engine
