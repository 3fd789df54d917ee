// Reading one pixel back.
#include "support/PixelAt.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace testing_support {

// Reads a pixel's four raw bytes and has SDL decode them, and prints colours for failure messages.
std::ostream& operator<<(std::ostream& out, const Rgb& p) {
  return out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

Rgb rgbAt(SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  // Rows are `pitch` bytes apart, which can exceed width * 4.
  std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace testing_support
