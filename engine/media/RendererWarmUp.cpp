// The renderer's drawing calls made once on small pictures before any frame, so that a graphics
// library that compiles and sets up its programs on their first use does so then.
#include <SDL2/SDL.h>

#include "engine/media/PictureFile.hpp"
#include "engine/media/Renderer.hpp"

namespace engine {

namespace {

constexpr int kWarmUpSide = 8;

// A small picture in `format`, opaque or half clear.
SDL_Surface* warmUpPicture(Uint32 format, bool opaque) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWarmUpSide, kWarmUpSide, 32, format);
  if (surface != nullptr)
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, opaque ? 255 : 128));
  return surface;
}

}  // namespace

void Renderer::warmUp() {
  // Software drawing has nothing to set up.
  if (software_) return;
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  const double side = kWarmUpSide;
  const Rect area{{0, 0}, {side, side}};
  // Upright at its own size (a copy), stretched, turned, skewed (triangles) and mirrored.
  const Affine ways[] = {{1, 0, 0, -1, side, side},
                         {3, 0, 0, -2, side, 4 * side},
                         {0.7, 0.7, 0.7, -0.7, 6 * side, 2 * side},
                         {1, 0.5, 0, -1, 8 * side, side},
                         {-1, 0, 0, -1, 10 * side, side}};
  // Pictures as decoded, and in the four-byte order labels and particles come in.
  for (const Uint32 format : {Uint32{kPictureFormat}, Uint32{SDL_PIXELFORMAT_RGBA32}}) {
    for (const bool opaque : {true, false}) {
      SDL_Surface* surface = warmUpPicture(format, opaque);
      const Picture made = upload(surface);
      SDL_FreeSurface(surface);
      if (made.texture == nullptr) continue;
      for (const Affine& way : ways)
        for (const double alpha : {1.0, 0.5})
          drawTexture(made.texture, {0, 0, kWarmUpSide, kWarmUpSide}, area, way, alpha,
                      made.cover.opaque);
      destroy(made.texture);
    }
  }
  if (SDL_Texture* disc = dot()) {
    constexpr float kSide = kWarmUpSide;
    const SDL_Vertex corners[3] = {
        {{0, 0}, {255, 255, 255, 128}, {0, 0}},
        {{kSide, 0}, {255, 255, 255, 128}, {1, 0}},
        {{0, kSide}, {255, 255, 255, 128}, {0, 1}},
    };
    SDL_RenderGeometry(target_, disc, corners, 3, nullptr, 0);
  }
  shade(0.5);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
}

}  // namespace engine
