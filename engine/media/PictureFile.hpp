// Picture files: decoded only when their header declares a bounded size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

// The pixel format pictures are decoded into: SDL_PIXELFORMAT_ARGB8888, alpha and all, which
// textures are made from without a conversion.
inline constexpr std::uint32_t kPictureFormat = 0x16362004;

// The most pixels a picture may have: 4096 x 4096.
inline constexpr std::uint64_t kMostPicturePixels = std::uint64_t{4096} * 4096;

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// How many of a picture's pixels a decode keeps: all of them, or half of each side (rounded up),
// each pixel the average of the two by two it stands for, for a picture shown at half its size
// or less.
enum class PictureDetail { Whole, Half };

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using PictureRef = std::unique_ptr<SDL_Surface, FreeSurface>;

// A picture decoded, with the size its header declares, or the reason it was refused (a log
// line), or neither when the file could not be read at all.
struct DecodedPicture {
  PictureRef picture;
  PixelSize size;
  std::string refusal;
};

// The size a PNG header declares; nothing when the bytes do not start a PNG file.
std::optional<PixelSize> pngHeaderSize(const unsigned char* bytes, std::size_t count);

// Reads the header at where `source` stands: the size it declares, or nothing, with the log
// line decodePicture gives, when it would refuse the file. Leaves `source` open.
std::optional<PixelSize> acceptedPictureSize(SDL_RWops* source, const std::string& name);

// Decodes the PNG picture `source` holds, in kPictureFormat, and closes it. A file that is no PNG,
// or whose header declares no pixels or more than kMostPicturePixels, is refused before decoding,
// with a log line naming `name`; nothing then.
SDL_Surface* decodePicture(SDL_RWops* source, const std::string& name);

// The same without logging, so that it may run on any thread: the refusal comes back with
// the result, for the caller to log. At PictureDetail::Half the whole decode is freed here, as
// soon as it is halved.
DecodedPicture decodePictureQuietly(SDL_RWops* source, const std::string& name,
                                    PictureDetail detail = PictureDetail::Whole);

// The size the header at where `source` stands declares when the file would be decoded; nothing,
// and no log line, when it would be refused. Leaves `source` open.
std::optional<PixelSize> acceptedPictureSizeQuietly(SDL_RWops* source, const std::string& name);

}  // namespace engine
