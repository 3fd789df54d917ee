// panfable-contact-sheet: the screenshots of a folder on one picture.
#include <iostream>

#include "platform/desktop/ContactSheet.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: panfable-contact-sheet SCREENSHOT-FOLDER SHEET.png\n";
    return 2;
  }
  const int placed = desktop::writeContactSheet(desktop::picturesIn(argv[1]), argv[2], std::cerr);
  if (placed == 0) return 1;
  std::cout << "contact sheet of " << placed << " screenshots: " << argv[2] << '\n';
  return 0;
}
