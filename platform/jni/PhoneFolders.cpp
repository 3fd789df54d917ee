// The writable folder from SDL or the environment.
#include "platform/jni/PhoneFolders.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace jni {

namespace {

// Picks the writable folder by trying sources in order until one gives a path, with the temporary
// directory last; an unset variable reads as an empty path and is passed over.
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path writableFolder() {
#ifdef __ANDROID__
  if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
#endif
  for (const char* name : {"PANFABLE_WRITABLE", "PANFABLE_WRITABLE_DIR"})
    if (auto folder = fromEnvironment(name); !folder.empty()) return folder;
  if (char* pref = SDL_GetPrefPath("", "panfable")) {
    // SDL allocated the string, so the path copies it before it is freed.
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
  }
  return std::filesystem::temp_directory_path() / "panfable";
}

}  // namespace jni
