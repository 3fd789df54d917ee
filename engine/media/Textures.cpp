// Pictures, decoded from their files through SDL2_image once their headers pass.
#include "engine/media/Textures.hpp"

#include <SDL2/SDL.h>

#include "engine/basics/Files.hpp"
#include "engine/media/PictureFile.hpp"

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
  if (const auto it = pictures_.find(file); it != pictures_.end()) {
    const SDL_Surface* surface = it->second.get();
    if (surface == nullptr) return std::nullopt;
    return Size{static_cast<double>(surface->w), static_cast<double>(surface->h)};
  }
  if (const auto it = sizes_.find(file); it != sizes_.end()) return it->second;
  // Only the header: a picture that is never drawn is never decoded.
  std::optional<PixelSize> pixels;
  if (StreamRef stream = files_.open(file)) pixels = acceptedPictureSize(stream.get(), file);
  if (!pixels) {
    pictures_[file].reset();  // a miss is remembered, and said once, until the next purge
    return std::nullopt;
  }
  const Size size{static_cast<double>(pixels->width), static_cast<double>(pixels->height)};
  sizes_[file] = size;
  return size;
}

std::size_t Textures::cachedCount() const {
  std::size_t count = sizes_.size();
  for (const auto& [file, picture] : pictures_) count += sizes_.contains(file) ? 0 : 1;
  return count;
}

void Textures::forget(const std::string& file) {
  const bool decoded = pictures_.erase(file) > 0;
  sizes_.erase(file);
  if (decoded) ++generation_;
}

void Textures::purge() {
  pictures_.clear();
  sizes_.clear();
  ++generation_;
}

}  // namespace engine
