// Per-user folders from the environment.
#include "platform/desktop/UserFolders.hpp"

#include <cstdlib>

namespace desktop {

namespace {

// Only absolute paths count: a relative one would depend on where the game was started.
std::filesystem::path absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFolder() {
  if (auto home = absoluteFromEnvironment("HOME"); !home.empty()) return home;
  return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path dataFolder() {
  if (auto data = absoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "panfable";
  return homeFolder() / ".local" / "share" / "panfable";
}

std::filesystem::path galleryFolder() {
  if (auto pictures = absoluteFromEnvironment("XDG_PICTURES_DIR"); !pictures.empty())
    return pictures / "Panfable";
  return homeFolder() / "Pictures" / "Panfable";
}

}  // namespace desktop
