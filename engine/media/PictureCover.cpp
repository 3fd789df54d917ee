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
  CoverScan scan(picture);
  scan.addRows(picture, 0, picture.h);
  return scan.result();
}

CoverScan::CoverScan(const SDL_Surface& picture)
    : width_(picture.w), height_(picture.h), left_(picture.w), top_(picture.h) {
  const SDL_Rect whole{0, 0, width_, height_};
  looked_ = false;
  if (picture.format->Amask == 0)
    fixed_ = {whole, true};
  else if (picture.format->BytesPerPixel != 4 || width_ <= 0 || height_ <= 0 ||
           SDL_MUSTLOCK(&picture))
    fixed_ = {whole, false};
  else
    looked_ = true;
}

void CoverScan::addRows(const SDL_Surface& picture, int first, int end) {
  if (!looked_) return;
  const AlphaReader alpha(picture);
  for (int y = first; y < end; ++y) {
    int firstShown = -1, lastShown = -1;
    for (int x = 0; x < width_; ++x) {
      const Uint8 a = alpha.at(x, y);
      if (a != 255) opaque_ = false;
      if (a == 0) continue;
      if (firstShown < 0) firstShown = x;
      lastShown = x;
    }
    if (firstShown < 0) continue;
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
    left_ = std::min(left_, firstShown);
    right_ = std::max(right_, lastShown);
  }
}

PictureCover CoverScan::result() const {
  if (!looked_) return fixed_;
  if (right_ < 0) return {};
  const int left = std::max(left_ - 1, 0), top = std::max(top_ - 1, 0);
  const int right = std::min(right_ + 1, width_ - 1), bottom = std::min(bottom_ + 1, height_ - 1);
  return {{left, top, right - left + 1, bottom - top + 1}, opaque_};
}

}  // namespace engine
