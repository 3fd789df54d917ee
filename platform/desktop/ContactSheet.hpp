// One picture of many: screenshots shrunk and laid out in rows, in order, for a quick look at
// a whole run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace desktop {

struct SheetLayout {
  int columns = 8;
  int thumbnailWidth = 240;  // pixels; the height keeps the first picture's proportions
  int gap = 4;
};

// The number of pictures placed; pictures that cannot be read are named on `log` and left
// out. 0, saying why on `log`, when none could be read or the sheet cannot be written.
int writeContactSheet(const std::vector<std::filesystem::path>& pictures,
                      const std::filesystem::path& sheet, std::ostream& log,
                      SheetLayout layout = {});

// The PNG files directly in `folder`, sorted by name.
std::vector<std::filesystem::path> picturesIn(const std::filesystem::path& folder);

}  // namespace desktop
