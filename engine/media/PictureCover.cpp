// The scan for a picture's showing texels.
#include "engine/media/PictureCover.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

const Uint32* rowOf(const SDL_Surface& picture, int y) {
  // The pitch counts bytes and may exceed four times the width, so the step is made before the
  // cast to texels.
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                         static_cast<std::size_t>(y) * picture.pitch);
}

}  // namespace

PictureCover coverOf(const SDL_Surface& picture) {
  CoverScan scan(picture);
  scan.addRows(picture, 0, picture.h);
  return scan.result();
}

// The edges start inverted, left and top past the end and right and bottom at -1, so the first
// showing row sets all four.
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

// Bands may come in any order: the edges only widen, and opaque_ once false stays false, which
// spares later rows the alpha pass.
void CoverScan::addRows(const SDL_Surface& picture, int first, int end) {
  if (!looked_) return;
  const Uint32 mask = picture.format->Amask;
  for (int y = first; y < end; ++y) {
    const Uint32* row = rowOf(picture, y);
    // The first and the last texel not wholly clear, each looked for from its own end.
    int left = 0;
    while (left < width_ && (row[left] & mask) == 0) ++left;
    if (left == width_) {
      opaque_ = false;
      continue;
    }
    // Needs no bound: the texel found at left stops it.
    int right = width_ - 1;
    while ((row[right] & mask) == 0) --right;
    if (opaque_ && (left > 0 || right < width_ - 1)) opaque_ = false;
    if (opaque_) {
      // Opaque when every texel's alpha bits are all set.
      Uint32 every = mask;
      // With a mask of 0xFF000000, a single texel of alpha 0xFE clears a bit of it for the whole
      // row.
      for (int x = 0; x < width_; ++x) every &= row[x];
      opaque_ = every == mask;
    }
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
    left_ = std::min(left_, left);
    right_ = std::max(right_, right);
  }
}

PictureCover CoverScan::result() const {
  if (!looked_) return fixed_;
  // No row showed anything: an empty rectangle, not opaque.
  if (right_ < 0) return {};
  // In a picture 10 wide, texels showing from 0 to 4 give left 0 and right 5, a width of 6.
  const int left = std::max(left_ - 1, 0), top = std::max(top_ - 1, 0);
  const int right = std::min(right_ + 1, width_ - 1), bottom = std::min(bottom_ + 1, height_ - 1);
  return {{left, top, right - left + 1, bottom - top + 1}, opaque_};
}

}  // namespace engine
