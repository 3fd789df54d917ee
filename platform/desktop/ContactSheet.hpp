// One picture of many: screenshots shrunk and laid out in rows, in order, each with its caption
// below it, for a quick look at a whole run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "platform/desktop/SheetCaptions.hpp"

namespace desktop {

struct SheetLayout {
  int columns = 8;
  int thumbnailWidth = 240;  // pixels; the height keeps the first picture's proportions
  int gap = 4;
};

// The size of the captions' letters.
constexpr int kCaptionPoints = 12;

// The number of pictures placed; pictures that cannot be read are named on `log` and left
// out. 0, saying why on `log`, when none could be read or the sheet cannot be written.
// With captions, every thumbnail gets room below it for as many lines as the longest caption
// has, and its own caption's lines are written there in `font` (cut off at the thumbnail's
// width); a font that cannot be opened is named on `log` and the sheet is made without them.
int writeContactSheet(const std::vector<std::filesystem::path>& pictures,
                      const std::filesystem::path& sheet, std::ostream& log,
                      const SheetLayout& layout = {}, const Captions& captions = {},
                      const std::filesystem::path& font = {});

// The PNG files directly in `folder`, sorted by name.
std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder);

}  // namespace desktop
