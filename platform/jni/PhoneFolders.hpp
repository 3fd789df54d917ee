// Where the library keeps its files.
#pragma once

#include <filesystem>

namespace jni {

// On a phone the app's internal storage; elsewhere PANFABLE_WRITABLE, else
// PANFABLE_WRITABLE_DIR, else SDL's per-user folder for the game.
std::filesystem::path writableFolder();

}  // namespace jni
