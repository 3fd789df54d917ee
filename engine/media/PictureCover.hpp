// What of a picture shows: the texels that are not wholly clear, and whether every texel is
// opaque. Drawing only that part gives the same pixels for fewer fragments, and an opaque
// picture needs no blending.
#pragma once

#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace engine {

struct PictureCover {
  // The smallest rectangle holding every texel that is not wholly clear, grown by a texel on
  // each side (within the picture) for filtering, which reads the neighbours; empty when
  // nothing shows.
  SDL_Rect shown{0, 0, 0, 0};
  bool opaque = false;
};

// Pictures of four bytes a texel with an alpha channel are looked into; any other is taken as
// showing whole, and opaque when it has no alpha at all.
PictureCover coverOf(const SDL_Surface& picture);

// The same look, a band of rows at a time: the cover of a picture whose rows have all been
// added is what coverOf gives.
class CoverScan {
 public:
  explicit CoverScan(const SDL_Surface& picture);
  // Looks into the rows [first, end) of the picture the scan was made for.
  void addRows(const SDL_Surface& picture, int first, int end);
  PictureCover result() const;

 private:
  int width_, height_;
  bool looked_;  // false: the picture is taken as it is, into fixed_
  PictureCover fixed_;
  int left_, right_ = -1, top_, bottom_ = -1;
  bool opaque_ = true;
};

}  // namespace engine
