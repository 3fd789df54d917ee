// Stretched copies made through the renderer itself: a picture's pixels live in its texture only.
#include "engine/media/StretchedCopies.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {

// The format of the same channels without alpha. SDL blends such a picture at an opacity through
// its quick per-picture path, one with alpha channel texel by texel through its generic blitter.
Uint32 withoutAlpha(Uint32 format) {
  int bits = 0;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  if (SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha) == SDL_FALSE ||
      alpha == 0)
    return format;
  const Uint32 opaque = SDL_MasksToPixelFormatEnum(bits, red, green, blue, 0);
  return opaque == SDL_PIXELFORMAT_UNKNOWN ? format : opaque;
}

}  // namespace

StretchedCopies::StretchedCopies(SDL_Renderer* target, std::size_t mostBytes)
    : target_(target), mostBytes_(mostBytes) {}

StretchedCopies::~StretchedCopies() {
  clear();
}

void StretchedCopies::startFrame() {
  // Spares not taken in the frame just drawn go; the copies not drawn in it become spares.
  std::erase_if(spares_, [this](const Spare& spare) {
    if (spare.since >= frame_) return false;
    destroy(spare.storage);
    return true;
  });
  for (auto picture = copies_.begin(); picture != copies_.end();) {
    Sizes& sizes = picture->second;
    for (auto it = sizes.begin(); it != sizes.end();)
      it = it->second.lastDrawn < frame_ ? spare(sizes, it) : std::next(it);
    picture = sizes.empty() ? copies_.erase(picture) : std::next(picture);
  }
  ++frame_;
}

SDL_Texture* StretchedCopies::copyOf(SDL_Texture* picture, bool opaque, int width, int height) {
  const auto [it, added] = copies_[picture].try_emplace({width, height});
  Copy& copy = it->second;
  const bool drawnBefore = !added && copy.lastDrawn < frame_;
  copy.lastDrawn = frame_;
  if (copy.storage.texture != nullptr || !drawnBefore) return copy.storage.texture;
  // Made only while drawing straight to the output: SDL puts the output's view back after
  // drawing into a target, not a target's after another's.
  Uint32 format = 0;
  if (SDL_GetRenderTarget(target_) != nullptr ||
      SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0)
    return nullptr;
  copy.storage = storage(opaque ? withoutAlpha(format) : format, width, height);
  if (copy.storage.texture != nullptr && !stretch(picture, copy.storage.texture)) {
    destroy(copy.storage);
    copy.storage = {};
  }
  return copy.storage.texture;
}

StretchedCopies::Storage StretchedCopies::storage(std::uint32_t format, int width, int height) {
  const auto same = std::find_if(spares_.begin(), spares_.end(), [&](const Spare& spare) {
    return spare.format == format && spare.width == width && spare.height == height;
  });
  if (same != spares_.end()) {
    const Storage taken = same->storage;
    spares_.erase(same);
    return taken;
  }
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                            SDL_BYTESPERPIXEL(format);
  while (bytes_ + bytes > mostBytes_ && !spares_.empty()) {
    destroy(spares_.back().storage);
    spares_.pop_back();
  }
  if (bytes_ + bytes > mostBytes_) return {};
  SDL_Texture* texture =
      SDL_CreateTexture(target_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) return {};
  bytes_ += bytes;
  return {texture, bytes};
}

bool StretchedCopies::stretch(SDL_Texture* picture, SDL_Texture* copy) const {
  // The picture's texels themselves, alpha and all: its blending comes when the copy is drawn.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255;
  SDL_GetTextureBlendMode(picture, &blend);
  SDL_GetTextureAlphaMod(picture, &alpha);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(picture, 255);
  const bool made = SDL_SetRenderTarget(target_, copy) == 0 &&
                    SDL_RenderCopy(target_, picture, nullptr, nullptr) == 0;
  SDL_SetRenderTarget(target_, nullptr);
  SDL_SetTextureBlendMode(picture, blend);
  SDL_SetTextureAlphaMod(picture, alpha);
  return made;
}

void StretchedCopies::forget(SDL_Texture* picture) {
  const auto found = copies_.find(picture);
  if (found == copies_.end()) return;
  Sizes& sizes = found->second;
  for (auto it = sizes.begin(); it != sizes.end();) it = spare(sizes, it);
  copies_.erase(found);
}

void StretchedCopies::clear() {
  for (auto& [picture, sizes] : copies_)
    for (auto& [size, copy] : sizes) destroy(copy.storage);
  copies_.clear();
  for (const Spare& spare : spares_) destroy(spare.storage);
  spares_.clear();
}

StretchedCopies::Sizes::iterator StretchedCopies::spare(Sizes& sizes, Sizes::iterator it) {
  if (SDL_Texture* texture = it->second.storage.texture) {
    Uint32 format = 0;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, &format, nullptr, &width, &height);
    spares_.push_back({it->second.storage, format, width, height, frame_});
  }
  return sizes.erase(it);
}

void StretchedCopies::destroy(const Storage& storage) {
  if (storage.texture == nullptr) return;
  SDL_DestroyTexture(storage.texture);
  bytes_ -= storage.bytes;
}

}  // namespace engine
