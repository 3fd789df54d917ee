// The per-user folders the desktop game keeps its files in.
#pragma once

#include <filesystem>

namespace desktop {

// The settings store's folder: $XDG_DATA_HOME/panfable, else ~/.local/share/panfable.
std::filesystem::path dataFolder();

// Where saved photos go: $XDG_PICTURES_DIR, else ~/Pictures, with Panfable/ below it.
std::filesystem::path galleryFolder();

}  // namespace desktop
