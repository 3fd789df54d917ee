// Rounded rectangles.
#include "engine/RoundedRectangle.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Coverage by the rounded rectangle of the pixel centred at (x, y): 1 inside, 0 outside,
// in between along the edge over about a pixel.
double coverage(double x, double y, double width, double height, double radius) {
  const double cx = std::clamp(x, radius, width - radius);
  const double cy = std::clamp(y, radius, height - radius);
  const double outside = std::hypot(x - cx, y - cy) - radius;
  return std::clamp(0.5 - outside, 0.0, 1.0);
}

}  // namespace

SDL_Surface* roundedRectangle(int width, int height, double radius, Colour colour) {
  radius = std::min({radius, width / 2.0, height / 2.0});
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const double c = coverage(x + 0.5, y + 0.5, width, height, radius);
      row[x] = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b,
                           static_cast<Uint8>(std::lround(colour.a * c)));
    }
  }
  return surface;
}

}  // namespace engine
