// The part of a picture that shows: its texels not wholly clear with a texel around them, and
// whether it is opaque throughout.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/PictureCover.hpp"

using engine::coverOf;
using engine::PictureCover;

namespace {

struct Texel {
  int x, y;
  Uint8 alpha;
};

// The picture starts as one colour with alpha `background`; `texels` are then painted over it in
// order, so a later entry at the same spot wins.
struct Case {
  const char* what;
  int w, h;
  Uint8 background;
  std::vector<Texel> texels;
  SDL_Rect shown;
  bool opaque;
};

// SDL_FillRect writes the mapped value without blending, so an alpha of 1 or 254 reaches the
// surface exactly as the case gives it. The caller frees the surface.
SDL_Surface* pictureOf(const Case& c, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, format);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, c.background));
  for (const Texel& t : c.texels) {
    const SDL_Rect one{t.x, t.y, 1, 1};
    SDL_FillRect(surface, &one, SDL_MapRGBA(surface->format, 10, 20, 30, t.alpha));
  }
  return surface;
}

TEST(PictureCover, ShowsTheTexelsNotWhollyClearWithATexelAroundThemInAnyByteOrder) {
  // The margin is cut at the picture's edges. Texels at (2,7) and (6,3) span x 2 to 6 and y 3 to
  // 7; one more on each side gives x 1 to 7 and y 2 to 8, hence {1, 2, 7, 7}.
  const Case cases[] = {
      {"wholly clear", 8, 6, 0, {}, {0, 0, 0, 0}, false},
      {"one faint texel inside", 8, 6, 0, {{4, 2, 1}}, {3, 1, 3, 3}, false},
      {"two texels far apart", 10, 10, 0, {{2, 7, 255}, {6, 3, 40}}, {1, 2, 7, 7}, false},
      {"texels on the edges", 8, 6, 0, {{0, 0, 9}, {7, 5, 9}}, {0, 0, 8, 6}, false},
      {"opaque throughout", 5, 4, 255, {}, {0, 0, 5, 4}, true},
      {"one texel not quite opaque", 5, 4, 255, {{2, 2, 254}}, {0, 0, 5, 4}, false},
  };
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
    for (const Case& c : cases) {
      SDL_Surface* picture = pictureOf(c, format);
      const PictureCover cover = coverOf(*picture);
      // All four fields are compared, so a wholly clear picture must give exactly 0, 0, 0, 0, not
      // just some empty rectangle.
      EXPECT_TRUE(SDL_RectEquals(&cover.shown, &c.shown))
          << c.what << " in " << SDL_GetPixelFormatName(format) << ": " << cover.shown.x << ","
          << cover.shown.y << " " << cover.shown.w << "x" << cover.shown.h;
      EXPECT_EQ(cover.opaque, c.opaque) << c.what;
      SDL_FreeSurface(picture);
    }
  }
}

TEST(PictureCover, APictureWithoutAlphaShowsWholeAndOpaque) {
  // SDL zeroes the new pixels and nothing fills them, so black texels without an alpha channel
  // must still count as shown.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 24, SDL_PIXELFORMAT_RGB24);
  const PictureCover cover = coverOf(*picture);
  const SDL_Rect whole{0, 0, 7, 3};
  EXPECT_TRUE(SDL_RectEquals(&cover.shown, &whole));
  EXPECT_TRUE(cover.opaque);
  SDL_FreeSurface(picture);
}

}  // namespace
