// The colour of one pixel of a drawing read back, for tests that check what was drawn.
#pragma once

#include <ostream>

struct SDL_Surface;

namespace testing_support {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& p);

// The pixel at (x, y) of a surface of four bytes a pixel, through its own format.
Rgb rgbAt(SDL_Surface* surface, int x, int y);

}  // namespace testing_support
