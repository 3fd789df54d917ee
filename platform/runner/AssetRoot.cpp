// The asset root, found at run time: nothing about the build machine is compiled in.
#include "platform/runner/AssetRoot.hpp"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/basics/Log.hpp"

namespace runner {

namespace {

constexpr int kParentsSearched = 3;

// The folder of the file (program or shared library) that holds this code.
std::filesystem::path homeOfThisCode() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&defaultAssetRoot), &info) == 0 || info.dli_fname == nullptr)
    return {};
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, ec);
  return ec ? std::filesystem::path() : file.parent_path();
}

}  // namespace

std::filesystem::path defaultAssetRoot() {
#ifdef __ANDROID__
  return {};  // relative names are read from the app's package
#endif
  if (const char* named = std::getenv("PANFABLE_ASSETS"); named != nullptr && *named != '\0')
    return named;
  const std::filesystem::path home = homeOfThisCode();
  std::filesystem::path folder = home;
  for (int up = 0; up <= kParentsSearched && !folder.empty(); ++up) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder / "assets", ec)) return folder / "assets";
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return home / "assets";
}

void reportMissingAssetRoot(const std::filesystem::path& root) {
  std::error_code ec;
  if (root.empty() || std::filesystem::is_directory(root, ec)) return;
  engine::logText("assets: no folder " + root.string() +
                  " (set PANFABLE_ASSETS); every picture shows as a placeholder");
}

}  // namespace runner
