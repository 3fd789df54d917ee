// Picture headers and decoding.
#include "engine/media/PictureFile.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/basics/Log.hpp"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 24;  // signature, the first chunk's length and type, size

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

}  // namespace

std::optional<PixelSize> pngHeaderSize(const unsigned char* bytes, std::size_t count) {
  if (count < kHeaderBytes || std::memcmp(bytes, kPngSignature, sizeof kPngSignature) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return std::nullopt;
  return PixelSize{bigEndian(bytes + 16), bigEndian(bytes + 20)};
}

std::optional<PixelSize> acceptedPictureSize(SDL_RWops* source, const std::string& name) {
  unsigned char header[kHeaderBytes];
  const std::size_t count = SDL_RWread(source, header, 1, sizeof header);
  const std::optional<PixelSize> size = pngHeaderSize(header, count);
  if (!size) {
    logText("picture " + name + ": not a PNG file; drawn as a placeholder");
    return std::nullopt;
  }
  if (std::uint64_t{size->width} * size->height > kMostPicturePixels || size->width == 0 ||
      size->height == 0) {
    logFormat(
        "picture %s: declares %u x %u pixels, more than the %llu allowed; drawn as a "
        "placeholder",
        name.c_str(), size->width, size->height,
        static_cast<unsigned long long>(kMostPicturePixels));
    return std::nullopt;
  }
  return size;
}

SDL_Surface* decodePicture(SDL_RWops* source, const std::string& name) {
  if (source == nullptr) return nullptr;
  SDL_Surface* picture = nullptr;
  if (acceptedPictureSize(source, name)) {
    if (!chunksFitTheFile(source))
      logText("picture " + name + ": damaged, a part runs past the file's end; drawn as a " +
              "placeholder");
    else if (SDL_RWseek(source, 0, RW_SEEK_SET) == 0)
      picture = IMG_LoadPNG_RW(source);
  }
  SDL_RWclose(source);
  return picture;
}

}  // namespace engine
