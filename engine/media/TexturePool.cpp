// Kept textures, matched by their exact size.
#include "engine/media/TexturePool.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/media/PictureFile.hpp"

namespace engine {

// Lowering the limit destroys the surplus at once, not one texture a call as freeBeyondLimit()
// does.
void TexturePool::keepUpTo(std::size_t bytes) {
  most_ = bytes;
  keepWithin(most_);
}

std::vector<TexturePool::Kept>::const_iterator TexturePool::find(int width, int height) const {
  // letGo() appends, so the first match is the one kept longest.
  return std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) {
    return kept.width == width && kept.height == height;
  });
}

bool TexturePool::holds(int width, int height) const {
  return find(width, height) != kept_.end();
}

SDL_Texture* TexturePool::takeKept(int width, int height) {
  const auto found = find(width, height);
  if (found == kept_.end()) return nullptr;
  SDL_Texture* texture = found->texture;
  // Read before the erase, which invalidates `found`; from here the caller owns the texture.
  bytes_ -= found->bytes;
  kept_.erase(found);
  return texture;
}

SDL_Texture* TexturePool::make(int width, int height) {
  if (SDL_Texture* kept = takeKept(width, height)) return kept;
  // Null when SDL cannot create it.
  return SDL_CreateTexture(target_, kPictureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
}

void TexturePool::letGo(SDL_Texture* texture) {
  if (texture == nullptr) return;
  Uint32 format = 0;
  int access = 0, width = 0, height = 0;
  // 1920 x 1080 counts as 8,294,400 bytes; a failed query counts as 0, so the texture is destroyed
  // below.
  const std::size_t bytes =
      SDL_QueryTexture(texture, &format, &access, &width, &height) == 0
          ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4
          : 0;
  // With a limit of 0 this holds for every texture.
  if (format != kPictureFormat || access != SDL_TEXTUREACCESS_STATIC || bytes == 0 ||
      bytes > most_) {
    SDL_DestroyTexture(texture);
    return;
  }
  kept_.push_back({texture, width, height, bytes});
  bytes_ += bytes;
}

void TexturePool::freeBeyondLimit() {
  if (bytes_ <= most_) return;
  // `bytes_` sums the entries' bytes, so above the limit there is a front entry.
  SDL_DestroyTexture(kept_.front().texture);
  bytes_ -= kept_.front().bytes;
  kept_.erase(kept_.begin());
}

void TexturePool::clear() {
  keepWithin(0);
}

void TexturePool::keepWithin(std::size_t bytes) {
  auto first = kept_.begin();
  // Oldest first: 4, 6 and 5 MB cut to 8 MB go 15, 11, 5, leaving the last.
  for (; first != kept_.end() && bytes_ > bytes; ++first) {
    SDL_DestroyTexture(first->texture);
    bytes_ -= first->bytes;
  }
  kept_.erase(kept_.begin(), first);
}

}  // namespace engine
