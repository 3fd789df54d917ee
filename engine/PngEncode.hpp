// A picture encoded as PNG in memory, so that writing it to a file is one checked step.
#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// The PNG file's bytes, in 8-bit RGB, or RGBA when the surface has an alpha channel; nothing
// when the picture cannot be encoded (a surface of palette colours among them). Bands of rows
// are compressed side by side on threads of their own.
std::optional<std::string> encodePng(SDL_Surface* surface);

}  // namespace engine
