// File lookup.
#include "engine/Files.hpp"

#include <fstream>
#include <sstream>

namespace engine {

// Turns a name into the path of an existing regular file: an absolute path is taken as it stands,
// any other is tried in the assets folder and then in each search folder in order, the first match
// winning, and readText loads the match whole.
std::optional<std::filesystem::path> Files::resolve(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path path(name);
  if (path.is_absolute()) {
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return std::nullopt;
  }
  if (auto direct = assets_ / path; std::filesystem::is_regular_file(direct, ec)) return direct;
  for (const std::string& folder : searchFolders_)
    if (auto candidate = assets_ / folder / path; std::filesystem::is_regular_file(candidate, ec))
      return candidate;
  return std::nullopt;
}

std::optional<std::string> Files::readText(const std::string& name) const {
  const auto path = resolve(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  // Inserting an empty file sets the buffer's fail bit, yet str() still gives an empty string,
  // distinct from nullopt.
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace engine
