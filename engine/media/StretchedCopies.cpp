// Stretched copies made through the renderer itself: a picture's pixels live in its texture only.
#include "engine/media/StretchedCopies.hpp"

#include <SDL2/SDL.h>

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
  for (auto picture = copies_.begin(); picture != copies_.end();) {
    Sizes& sizes = picture->second;
    for (auto it = sizes.begin(); it != sizes.end();)
      it = it->second.lastDrawn < frame_ ? drop(sizes, it) : std::next(it);
    picture = sizes.empty() ? copies_.erase(picture) : std::next(picture);
  }
  ++frame_;
}

SDL_Texture* StretchedCopies::copyOf(SDL_Texture* picture, bool opaque, int width, int height) {
  const auto [it, added] = copies_[picture].try_emplace({width, height});
  Copy& copy = it->second;
  const bool drawnBefore = !added && copy.lastDrawn < frame_;
  copy.lastDrawn = frame_;
  if (copy.texture != nullptr || !drawnBefore) return copy.texture;
  Uint32 format = 0;
  if (SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  if (opaque) format = withoutAlpha(format);
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                            SDL_BYTESPERPIXEL(format);
  if (bytes_ + bytes > mostBytes_) return nullptr;
  copy.texture = stretch(picture, format, width, height);
  if (copy.texture != nullptr) {
    copy.bytes = bytes;
    bytes_ += bytes;
  }
  return copy.texture;
}

SDL_Texture* StretchedCopies::stretch(SDL_Texture* picture, std::uint32_t format, int width,
                                      int height) const {
  // Only from drawing straight to the output: SDL puts the output's view back after drawing
  // into a target, not a target's after another's.
  if (SDL_GetRenderTarget(target_) != nullptr) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(target_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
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
  if (made) return copy;
  SDL_DestroyTexture(copy);
  return nullptr;
}

void StretchedCopies::forget(SDL_Texture* picture) {
  const auto found = copies_.find(picture);
  if (found == copies_.end()) return;
  Sizes& sizes = found->second;
  for (auto it = sizes.begin(); it != sizes.end();) it = drop(sizes, it);
  copies_.erase(found);
}

void StretchedCopies::clear() {
  while (!copies_.empty()) forget(copies_.begin()->first);
}

StretchedCopies::Sizes::iterator StretchedCopies::drop(Sizes& sizes, Sizes::iterator it) {
  if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
  bytes_ -= it->second.bytes;
  return sizes.erase(it);
}

}  // namespace engine
