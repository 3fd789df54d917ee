// PNG encoding with zlib. The rows go unfiltered at a fast level: our drawings are areas of
// flat colour, whose repeats deflate finds as well in the plain pixels as in any filter's
// output, so a filtering pass costs time and saves almost nothing. The rows are cut into bands,
// compressed side by side, each band a stretch of the one deflate stream that ends on a byte
// boundary, so that the stretches join in order.
#include "engine/PngEncode.hpp"

#include <SDL2/SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kLevel = 2;
constexpr int kMostBands = 4;
constexpr int kLeastRowsInBand = 64;  // a smaller band gains less than its thread costs
constexpr std::uint32_t kLongestChunk = 0x7fffffff;

struct PixelLayout {
  Uint32 format;
  int channels;
  char colourType;
};

PixelLayout layoutFor(const SDL_PixelFormat& format) {
  if (format.Amask != 0) return {SDL_PIXELFORMAT_RGBA32, 4, 6};
  return {SDL_PIXELFORMAT_RGB24, 3, 2};
}

struct Band {
  int firstRow = 0, endRow = 0;
  std::string deflated;
  uLong adler = adler32(0, nullptr, 0);
  bool ok = false;
};

// Each row as its filter byte (none) and its pixels in the file's layout.
void compressBand(const SDL_Surface& surface, const PixelLayout& layout, bool endsStream,
                  Band& band) {
  z_stream stream{};
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const std::size_t pixelBytes = static_cast<std::size_t>(surface.w) * layout.channels;
  std::vector<Bytef> row(1 + pixelBytes, 0);
  std::array<Bytef, 16384> out;
  bool ok = true;
  for (int y = band.firstRow; ok && y < band.endRow; ++y) {
    const void* pixels =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch;
    if (SDL_ConvertPixels(surface.w, 1, surface.format->format, pixels, surface.pitch,
                          layout.format, row.data() + 1, static_cast<int>(pixelBytes)) != 0) {
      ok = false;
      break;
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
    const bool lastRow = y + 1 == band.endRow;
    const int flush = !lastRow ? Z_NO_FLUSH : endsStream ? Z_FINISH : Z_SYNC_FLUSH;
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      if (deflate(&stream, flush) == Z_STREAM_ERROR) ok = false;
      band.deflated.append(reinterpret_cast<const char*>(out.data()),
                           out.size() - stream.avail_out);
    } while (ok && stream.avail_out == 0);
  }
  deflateEnd(&stream);
  band.ok = ok;
}

void appendBig32(std::string& out, std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, 4);
}

// Opens a chunk: its length is filled in and its check appended by closeChunk.
std::size_t openChunk(std::string& png, std::string_view type) {
  const std::size_t start = png.size();
  appendBig32(png, 0);
  png.append(type);
  return start;
}

bool closeChunk(std::string& png, std::size_t start) {
  const std::size_t length = png.size() - start - 8;
  if (length > kLongestChunk) return false;
  for (int i = 0; i < 4; ++i) png[start + i] = static_cast<char>(length >> (24 - 8 * i));
  const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + start + 4);
  appendBig32(png, static_cast<std::uint32_t>(crc32(0, typeAndData, length + 4)));
  return true;
}

int bandsFor(int rows) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(rows / kLeastRowsInBand, 1, std::min(kMostBands, cores));
}

// The zlib stream's two leading bytes: deflate with a 32 KiB window, made at a fast level.
std::string zlibHeader() {
  unsigned header = (0x78u << 8) | (1u << 6);
  header += 31 - header % 31;
  return {static_cast<char>(header >> 8), static_cast<char>(header & 0xff)};
}

std::optional<std::string> encodeLocked(const SDL_Surface& surface) {
  const PixelLayout layout = layoutFor(*surface.format);
  std::vector<Band> bands(bandsFor(surface.h));
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].firstRow = static_cast<int>(surface.h * i / bands.size());
    bands[i].endRow = static_cast<int>(surface.h * (i + 1) / bands.size());
  }
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < bands.size(); ++i)
      helpers.emplace_back(
          [&, i] { compressBand(surface, layout, i + 1 == bands.size(), bands[i]); });
    compressBand(surface, layout, bands.size() == 1, bands[0]);
  }
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(surface.w) * layout.channels;
  uLong adler = bands[0].adler;
  std::size_t deflated = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (!bands[i].ok) return std::nullopt;
    const auto rows = static_cast<std::size_t>(bands[i].endRow - bands[i].firstRow);
    if (i > 0)
      adler = adler32_combine(adler, bands[i].adler, static_cast<z_off_t>(rows * rowBytes));
    deflated += bands[i].deflated.size();
  }

  std::string png("\x89PNG\r\n\x1a\n", 8);
  png.reserve(8 + 25 + 12 + 2 + deflated + 4 + 12);
  const std::size_t header = openChunk(png, "IHDR");
  appendBig32(png, static_cast<std::uint32_t>(surface.w));
  appendBig32(png, static_cast<std::uint32_t>(surface.h));
  png.append({8, layout.colourType, 0, 0, 0});  // depth, colours, deflate, no filter, no interlace
  closeChunk(png, header);
  const std::size_t data = openChunk(png, "IDAT");
  png.append(zlibHeader());
  for (const Band& band : bands) png.append(band.deflated);
  appendBig32(png, static_cast<std::uint32_t>(adler));
  if (!closeChunk(png, data)) return std::nullopt;
  closeChunk(png, openChunk(png, "IEND"));
  return png;
}

}  // namespace

std::optional<std::string> encodePng(SDL_Surface* surface) {
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0 || SDL_LockSurface(surface) != 0)
    return std::nullopt;
  std::optional<std::string> png = encodeLocked(*surface);
  SDL_UnlockSurface(surface);
  return png;
}

}  // namespace engine
