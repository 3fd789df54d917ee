// Picture sizes, read from the files.
#include "engine/Textures.hpp"

#include <SDL2/SDL_image.h>

#include "engine/Files.hpp"

namespace engine {

std::optional<Size> Textures::size(const std::string& file) {
  if (const auto it = sizes_.find(file); it != sizes_.end()) return it->second;
  std::optional<Size> result;
  if (const auto path = files_.resolve(file)) {
    if (SDL_Surface* surface = IMG_Load(path->c_str())) {
      result = Size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
      SDL_FreeSurface(surface);
    }
  }
  sizes_[file] = result;
  return result;
}

}  // namespace engine
