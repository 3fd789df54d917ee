// Reading the captions file.
#include "platform/desktop/SheetCaptions.hpp"

#include <fstream>

#include "platform/runner/Screenshots.hpp"

namespace desktop {

// Builds the caption lines of each picture from a tab-separated file, so that
// "0001.png<TAB>menu<TAB>tap" gives "0001  menu" and "tap" under the key "0001.png".
Captions captionsIn(const std::filesystem::path& folder) {
  Captions captions;
  std::ifstream in(folder / runner::Screenshots::kCaptionsFile);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t first = line.find('\t');
    if (first == std::string::npos) continue;
    const std::string file = line.substr(0, first);
    const std::size_t second = line.find('\t', first + 1);
    // Without a second tab the count is huge, and substr stops at the line's end.
    const std::string scene = line.substr(first + 1, second - first - 1);
    const std::string number = std::filesystem::path(file).stem().string();
    std::vector<std::string>& lines = captions[file];
    // A repeated file name replaces the earlier caption.
    lines = {number + "  " + scene};
    if (second != std::string::npos) lines.push_back(line.substr(second + 1));
  }
  return captions;
}

}  // namespace desktop
