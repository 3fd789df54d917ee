// Picture headers and decoding.
#include "engine/media/PictureFile.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/basics/Log.hpp"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 24;  // signature, the first chunk's length and type, size
static_assert(kPictureFormat == SDL_PIXELFORMAT_ARGB8888);

std::uint32_t bigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

// Whether every chunk the file declares ends within it: a chunk that claims more than is there
// keeps the PNG decoder asking for bytes that never come.
bool chunksFitTheFile(SDL_RWops* source) {
  const Sint64 size = SDL_RWsize(source);
  if (size < 0) return true;  // a stream of unknown length is left to the decoder
  Sint64 at = sizeof kPngSignature;
  unsigned char chunk[8];  // its length and its type
  while (at + 12 <= size) {
    if (SDL_RWseek(source, at, RW_SEEK_SET) != at || SDL_RWread(source, chunk, 1, 8) != 8)
      return false;
    at += 12 + Sint64{bigEndian(chunk)};
    if (at > size) return false;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
  }
  return true;
}

// The size the header at where `source` stands declares, or why the file is refused.
std::optional<PixelSize> checkHeader(SDL_RWops* source, const std::string& name,
                                     std::string& refusal) {
  unsigned char header[kHeaderBytes];
  const std::size_t count = SDL_RWread(source, header, 1, sizeof header);
  const std::optional<PixelSize> size = pngHeaderSize(header, count);
  if (!size) {
    refusal = "picture " + name + ": not a PNG file; drawn as a placeholder";
    return std::nullopt;
  }
  if (std::uint64_t{size->width} * size->height > kMostPicturePixels || size->width == 0 ||
      size->height == 0) {
    refusal = "picture " + name + ": declares " + std::to_string(size->width) + " x " +
              std::to_string(size->height) + " pixels, more than the " +
              std::to_string(kMostPicturePixels) + " allowed; drawn as a placeholder";
    return std::nullopt;
  }
  return size;
}

PictureRef inPictureFormat(PictureRef picture) {
  if (!picture) return picture;  // the decoder never gives this format itself
  return PictureRef(SDL_ConvertSurfaceFormat(picture.get(), kPictureFormat, 0));
}

// Half of each side, rounded up; SDL's linear stretch makes each pixel of an even-sided picture
// the average of its two by two. The whole picture stays when it cannot be halved.
PictureRef halved(PictureRef whole) {
  if (!whole) return whole;
  PictureRef half(SDL_CreateRGBSurfaceWithFormat(0, (whole->w + 1) / 2, (whole->h + 1) / 2, 32,
                                                 kPictureFormat));
  if (!half || SDL_SoftStretchLinear(whole.get(), nullptr, half.get(), nullptr) != 0) return whole;
  return half;
}

}  // namespace

void FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

std::optional<PixelSize> pngHeaderSize(const unsigned char* bytes, std::size_t count) {
  if (count < kHeaderBytes || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return std::nullopt;
  return PixelSize{bigEndian(bytes + 16), bigEndian(bytes + 20)};
}

std::optional<PixelSize> acceptedPictureSize(SDL_RWops* source, const std::string& name) {
  std::string refusal;
  const std::optional<PixelSize> size = checkHeader(source, name, refusal);
  if (!refusal.empty()) logText(refusal);
  return size;
}

std::optional<PixelSize> acceptedPictureSizeQuietly(SDL_RWops* source, const std::string& name) {
  std::string refusal;
  return checkHeader(source, name, refusal);
}

DecodedPicture decodePictureQuietly(SDL_RWops* source, const std::string& name,
                                    PictureDetail detail) {
  DecodedPicture decoded;
  if (source == nullptr) return decoded;
  if (const std::optional<PixelSize> size = checkHeader(source, name, decoded.refusal)) {
    decoded.size = *size;
    if (!chunksFitTheFile(source))
      decoded.refusal =
          "picture " + name + ": damaged, a part runs past the file's end; drawn as a placeholder";
    else if (SDL_RWseek(source, 0, RW_SEEK_SET) == 0)
      decoded.picture = inPictureFormat(PictureRef(IMG_LoadPNG_RW(source)));
    if (detail == PictureDetail::Half) decoded.picture = halved(std::move(decoded.picture));
  }
  SDL_RWclose(source);
  return decoded;
}

SDL_Surface* decodePicture(SDL_RWops* source, const std::string& name) {
  DecodedPicture decoded = decodePictureQuietly(source, name);
  if (!decoded.refusal.empty()) logText(decoded.refusal);
  return decoded.picture.release();
}

}  // namespace engine
