// Rounded rectangles.
#include "engine/content/RoundedRectangle.hpp"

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
  const auto shade = [&](double c) {
    return SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b,
                       static_cast<Uint8>(std::lround(colour.a * c)));
  };
  for (int y = 0; y < height; ++y) {
    const std::size_t offset =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + offset);
    const double cy = y + 0.5;
    // Between the corners a row has one coverage, that of its middle; only the corners vary.
    const Uint32 middle = shade(coverage(width / 2.0, cy, width, height, radius));
    for (int x = 0; x < width; ++x) {
      const double cx = x + 0.5;
      const bool corner = cx < radius || cx > width - radius;
      row[x] = corner ? shade(coverage(cx, cy, width, height, radius)) : middle;
    }
  }
  return surface;
}

}  // namespace engine
