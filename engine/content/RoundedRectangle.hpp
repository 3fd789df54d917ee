// The placeholders' rounded blocks, drawn in software with soft edges.
#pragma once

#include "engine/nodes/Sprite.hpp"

struct SDL_Surface;

namespace engine {

// A w x h rectangle in `colour` with corners rounded by `radius` pixels; the caller frees it.
SDL_Surface* roundedRectangle(int width, int height, double radius, Colour colour);

}  // namespace engine
