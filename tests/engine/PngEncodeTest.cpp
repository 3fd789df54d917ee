// The PNG encoder: what it writes decodes, through SDL2_image's reader (libpng), back to the
// very pixels it was given, and its image data is one whole zlib stream. libpng stops reading
// once it has every row, so the stream's end and its Adler-32 are checked with zlib itself.
#include "engine/PngEncode.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

using engine::encodePng;

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceRef = std::unique_ptr<SDL_Surface, FreeSurface>;

// Flat bands of colour, as the game draws, with a stretch of noise that deflate cannot shrink
// and alpha that varies pixel by pixel.
SurfaceRef picture(int width, int height, Uint32 format) {
  SurfaceRef surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
  Uint32 noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      noise = noise * 1103515245 + 12345;
      const bool noisy = y % 97 < 40 && x % 13 < 9;
      const auto r = static_cast<Uint8>(noisy ? noise >> 24 : (y / 7) * 40);
      const auto g = static_cast<Uint8>(noisy ? noise >> 16 : x / 5);
      const auto b = static_cast<Uint8>(noisy ? noise >> 8 : 200);
      const auto a = static_cast<Uint8>(noisy ? noise : 255 - y % 256);
      const Uint32 value = SDL_MapRGBA(surface->format, r, g, b, a);
      std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &value, 4);
    }
  }
  return surface;
}

// Every pixel as RGBA bytes, rows packed.
std::vector<Uint8> rgbaOf(SDL_Surface* surface) {
  std::vector<Uint8> bytes(static_cast<std::size_t>(surface->w) * surface->h * 4);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bytes.data(), surface->w * 4);
  return bytes;
}

SurfaceRef decode(const std::string& png) {
  return SurfaceRef(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
}

std::uint32_t big32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<Uint8>(bytes[at + i]);
  return value;
}

// The bytes of the image data inflated, once the file's chunks and their checks are whole;
// nothing when the stream does not end where the data does or its check fails.
std::optional<std::string> inflatedImageData(const std::string& png) {
  std::string stream;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = big32(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return std::nullopt;
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    if (crc32(0, checked, length + 4) != big32(png, at + 8 + length)) return std::nullopt;
    if (type == "IDAT") stream += png.substr(at + 8, length);
    at += 12 + length;
  }
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  std::string data;
  char out[65536];
  z.next_in = reinterpret_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  int result = Z_OK;
  while (result == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = sizeof out;
    result = inflate(&z, Z_NO_FLUSH);
    data.append(out, sizeof out - z.avail_out);
  }
  const bool whole = result == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return data;
}

// Sizes of one row or column, odd widths, and heights that split into unequal bands.
TEST(PngEncode, ThreadsCompressBandsThatDecodeBackToTheSamePixelsAtAnySize) {
  struct Case {
    int width, height;
  };
  const std::vector<Case> sizes = {{1, 1}, {3, 1}, {1, 301}, {257, 333}, {961, 641}, {64, 1031}};
  // With an alpha channel, written as RGBA; without one, as RGB.
  const std::vector<Uint32> formats = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32,
                                       SDL_PIXELFORMAT_RGB888};
  for (const Uint32 format : formats) {
    for (const Case& size : sizes) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " " + std::to_string(size.width) +
                   " x " + std::to_string(size.height));
      SurfaceRef original = picture(size.width, size.height, format);
      const std::optional<std::string> png = encodePng(original.get());
      ASSERT_TRUE(png);
      const std::optional<std::string> data = inflatedImageData(*png);
      ASSERT_TRUE(data);
      const std::size_t channels = original->format->Amask != 0 ? 4 : 3;
      EXPECT_EQ(data->size(), size.height * (1 + size.width * channels));
      SurfaceRef back = decode(*png);
      ASSERT_TRUE(back) << IMG_GetError();
      ASSERT_EQ(back->w, size.width);
      ASSERT_EQ(back->h, size.height);
      EXPECT_EQ(back->format->Amask != 0, original->format->Amask != 0);
      EXPECT_EQ(rgbaOf(back.get()), rgbaOf(original.get()));
    }
  }
}

// A surface whose rows are padded beyond their pixels, as a view into a larger picture is.
TEST(PngEncode, PaddedRowsAreReadByTheirPitch) {
  SurfaceRef large = picture(300, 200, SDL_PIXELFORMAT_ARGB8888);
  SurfaceRef view(SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<Uint8*>(large->pixels) + 10 * large->pitch + 20 * 4, 150, 170, 32, large->pitch,
      SDL_PIXELFORMAT_ARGB8888));
  const std::optional<std::string> png = encodePng(view.get());
  ASSERT_TRUE(png);
  SurfaceRef back = decode(*png);
  ASSERT_TRUE(back) << IMG_GetError();
  EXPECT_EQ(rgbaOf(back.get()), rgbaOf(view.get()));
}

TEST(PngEncode, APictureOfPaletteColoursIsRefused) {
  SurfaceRef indexed(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 8, SDL_PIXELFORMAT_INDEX8));
  EXPECT_FALSE(encodePng(indexed.get()));
  EXPECT_FALSE(encodePng(nullptr));
}

}  // namespace
