// File lookup and reading.
#include "engine/basics/Files.hpp"

#include <SDL2/SDL_rwops.h>

namespace engine {

namespace {

// Turns a file name into a path, an open stream or the file's whole text. readText builds on open
// and open on resolve, so one lookup rule serves all three, and the first candidate that
// isDataFile accepts wins. Answers for relative names, misses included, stay in a map behind a
// mutex until another search folder is added.
bool isDataFile(const std::filesystem::path& path) {
#ifdef __ANDROID__
  // A relative path names a file inside the app's package, which only SDL can see.
  if (path.is_relative()) {
    SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
    if (probe != nullptr) SDL_RWclose(probe);
    return probe != nullptr;
  }
#endif
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void CloseStream::operator()(SDL_RWops* stream) const {
  SDL_RWclose(stream);
}

void Files::addSearchFolder(const std::string& folder) {
  searchFolders_.push_back(folder);
  // A name remembered as missing may exist in the new folder, so the old answers go.
  std::lock_guard lock(resolvedLock_);
  resolved_.clear();
}

std::optional<std::filesystem::path> Files::resolve(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  const std::filesystem::path path(name);
  if (path.is_absolute()) {
    if (isDataFile(path)) return path;
    return std::nullopt;
  }
  {
    std::lock_guard lock(resolvedLock_);
    if (const auto it = resolved_.find(name); it != resolved_.end()) return it->second;
  }
  std::optional<std::filesystem::path> found;
  if (auto direct = assets_ / path; isDataFile(direct)) found = std::move(direct);
  for (std::size_t i = 0; !found && i < searchFolders_.size(); ++i)
    if (auto candidate = assets_ / searchFolders_[i] / path; isDataFile(candidate))
      found = std::move(candidate);
  // The lock is not held during the disk search, so two threads may look for the same name at
  // once; emplace keeps the first answer.
  std::lock_guard lock(resolvedLock_);
  resolved_.emplace(name, found);
  return found;
}

StreamRef Files::open(const std::string& name) const {
  const auto path = resolve(name);
  if (!path) return nullptr;
  return StreamRef(SDL_RWFromFile(path->c_str(), "rb"));
}

std::optional<std::string> Files::readText(const std::string& name) const {
  StreamRef stream = open(name);
  if (!stream) return std::nullopt;
  std::size_t size = 0;
  // The 0 leaves the stream open for StreamRef to close; a 1 would have it closed twice.
  void* data = SDL_LoadFile_RW(stream.get(), &size, 0);
  if (data == nullptr) return std::nullopt;
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  return text;
}

}  // namespace engine
