// A file replaced whole: the new bytes go into a sibling made afresh, which is then renamed
// over the file, so that a reader sees the old file or the new one and never part of one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class Sync { No, Yes };

// The sibling is `path` + `suffix`, created exclusively and never through a link, so that a
// name planted there is not written through. With Sync::Yes the bytes and the rename are on
// the disk before it returns. False on any failed step, with the sibling gone and `path` as
// it was, and errno telling why.
bool replaceFile(const std::filesystem::path& path, const std::string& suffix,
                 std::string_view bytes, Sync sync);

// Removes a sibling that a killed run left behind: the name itself, never what it links to.
void removeLeftover(const std::filesystem::path& path, const std::string& suffix);

}  // namespace engine
