// The scan for a picture's showing texels.
#include "engine/media/PictureCover.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

class AlphaReader {
 public:
  explicit AlphaReader(const SDL_Surface& picture)
      : pixels_(static_cast<const Uint8*>(picture.pixels)),
        pitch_(picture.pitch),
        mask_(picture.format->Amask),
        shift_(picture.format->Ashift) {}
  Uint8 at(int x, int y) const {
    Uint32 texel = 0;
    std::memcpy(&texel, pixels_ + static_cast<std::size_t>(y) * pitch_ + 4 * x, 4);
    return static_cast<Uint8>((texel & mask_) >> shift_);
  }

 private:
  const Uint8* pixels_;
  int pitch_;
  Uint32 mask_;
  Uint8 shift_;
};

}  // namespace

PictureCover coverOf(const SDL_Surface& picture) {
  const int w = picture.w, h = picture.h;
  const SDL_Rect whole{0, 0, w, h};
  if (picture.format->Amask == 0) return {whole, true};
  if (picture.format->BytesPerPixel != 4 || w <= 0 || h <= 0) return {whole, false};
  if (SDL_MUSTLOCK(&picture)) return {whole, false};
  const AlphaReader alpha(picture);
  int left = w, right = -1, top = h, bottom = -1;
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x) {
      const Uint8 a = alpha.at(x, y);
      if (a != 255) opaque = false;
      if (a == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, w - 1);
  bottom = std::min(bottom + 1, h - 1);
  return {{left, top, right - left + 1, bottom - top + 1}, opaque};
}

}  // namespace engine
