// Where a runner finds the game's data files when it is not told.
#pragma once

#include <filesystem>

namespace runner {

// On a phone nothing: names are read from the app's package. Elsewhere the folder named by
// PANFABLE_ASSETS; else the first "assets" folder beside the program or
// library this code runs in, or beside one of its parent folders (a build tree links one
// there); else "assets" beside that program, whether it exists or not.
std::filesystem::path defaultAssetRoot();

// One log line when `root` is not a folder: the game then runs with placeholders.
void reportMissingAssetRoot(const std::filesystem::path& root);

}  // namespace runner
