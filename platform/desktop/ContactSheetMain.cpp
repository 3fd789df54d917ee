// panfable-contact-sheet: the screenshots of a folder on one picture, each captioned from the
// folder's captions file when it has one.
#include <iostream>

#include "engine/media/Renderer.hpp"
#include "platform/desktop/ContactSheet.hpp"
#include "platform/runner/AssetRoot.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: panfable-contact-sheet SCREENSHOT-FOLDER SHEET.png\n";
    return 2;
  }
  const int placed = desktop::writeContactSheet(desktop::picturesIn(argv[1]), argv[2], std::cerr,
                                                {}, desktop::captionsIn(argv[1]),
                                                runner::defaultAssetRoot() / engine::kLabelFont);
  if (placed == 0) return 1;
  std::cout << "contact sheet of " << placed << " screenshots: " << argv[2] << '\n';
  return 0;
}
