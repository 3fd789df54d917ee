// A picture encoded as PNG in memory, so that writing it to a file is one checked step.
#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// The PNG file's bytes; nothing when the picture cannot be encoded.
std::optional<std::string> encodePng(SDL_Surface* surface);

}  // namespace engine
