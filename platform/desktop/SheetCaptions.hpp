// The captions a contact sheet writes under its pictures, read from the runner's captions file
// beside the screenshots.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace desktop {

// The lines under each picture, by the picture's file name.
using Captions = std::map<std::string, std::vector<std::string>>;

// From `folder`/captions.tsv ("0001.png<TAB>scene<TAB>what", one line a picture): the
// picture's number and scene on one line, what led to it on the next. Nothing when the file
// is not there; a line without a tab is passed over.
Captions captionsIn(const std::filesystem::path& folder);

}  // namespace desktop
