// Pictures, decoded from their files through SDL2_image once their headers pass.
#include "engine/Textures.hpp"

#include <SDL2/SDL.h>

#include "engine/Files.hpp"
#include "engine/PictureFile.hpp"

namespace engine {

void Textures::FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

SDL_Surface* Textures::picture(const std::string& file) {
  if (const auto it = pictures_.find(file); it != pictures_.end()) return it->second.get();
  SDL_Surface* surface = nullptr;
  if (StreamRef stream = files_.open(file)) surface = decodePicture(stream.release(), file);
  pictures_[file].reset(surface);  // a miss is remembered too, until the next purge
  return surface;
}

std::optional<Size> Textures::size(const std::string& file) {
  const SDL_Surface* surface = picture(file);
  if (surface == nullptr) return std::nullopt;
  return Size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
}

void Textures::forget(const std::string& file) {
  if (pictures_.erase(file) > 0) ++generation_;
}

void Textures::purge() {
  pictures_.clear();
  ++generation_;
}

}  // namespace engine
