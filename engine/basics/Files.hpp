// Where data files are found (the search folders under the assets folder) and where the
// game may write. Data files are read through SDL's streams, which on a phone reach into the
// app's package as well as the file system.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

struct CloseStream {
  void operator()(SDL_RWops* stream) const;
};
using StreamRef = std::unique_ptr<SDL_RWops, CloseStream>;

class Files {
 public:
  Files(std::filesystem::path assets, std::filesystem::path writable)
      : assets_(std::move(assets)), writable_(std::move(writable)) {}

  // Empty on a phone, where relative names are read from the app's package.
  const std::filesystem::path& assetsFolder() const { return assets_; }
  const std::filesystem::path& writableFolder() const { return writable_; }

  // Folders below the assets folder, searched in the order added.
  void addSearchFolder(const std::string& folder);
  const std::vector<std::string>& searchFolders() const { return searchFolders_; }

  // An absolute path stands as it is; a relative name is tried under the assets folder,
  // then under each search folder. Nothing when no such file exists. The assets do not
  // change while the game runs, so what a relative name comes to is looked for once; safe
  // from any thread.
  std::optional<std::filesystem::path> resolve(const std::string& name) const;
  // The resolved file opened for reading; nothing when it is missing or cannot be opened.
  StreamRef open(const std::string& name) const;
  std::optional<std::string> readText(const std::string& name) const;
  std::filesystem::path writablePath(const std::string& name) const { return writable_ / name; }

 private:
  std::filesystem::path assets_;
  std::filesystem::path writable_;
  std::vector<std::string> searchFolders_;
  mutable std::mutex resolvedLock_;
  mutable std::map<std::string, std::optional<std::filesystem::path>> resolved_;
};

}  // namespace engine
