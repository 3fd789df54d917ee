// The capture's PNG writer thread.
#include "engine/media/PhotoWriter.hpp"

#include <SDL2/SDL.h>

#include "engine/media/Canvas.hpp"

namespace engine {

namespace {

// The picture in kPictureFormat, converted from its pixels alone: the encoder, beside it, works on
// the surface itself (the conversion it makes sets up the surface's blit map).
PictureRef inPictureFormat(const SDL_Surface& picture) {
  PictureRef converted(
      SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, Uint32{kPictureFormat}));
  if (converted &&
      SDL_ConvertPixels(picture.w, picture.h, picture.format->format, picture.pixels, picture.pitch,
                        kPictureFormat, converted->pixels, converted->pitch) != 0)
    converted.reset();
  return converted;
}

}  // namespace

PhotoWriter::PhotoWriter(SDL_Surface* picture, std::filesystem::path path)
    : picture_(picture), path_(std::move(path)) {
  // PNG keeps every pixel as it was: the picture, in the pictures' format, is the file's.
  converter_ = std::thread([this] { converted_ = inPictureFormat(*picture_); });
  thread_ = std::thread([this] {
    ok_ = writePng(picture_, path_);
    converter_.join();
    if (ok_) written_ = std::move(converted_);
    converted_.reset();
    finished_.store(true, std::memory_order_release);
  });
}

PhotoWriter::~PhotoWriter() {
  wait();
  SDL_FreeSurface(picture_);
}

bool PhotoWriter::wait() {
  if (thread_.joinable()) thread_.join();
  return ok_;
}

}  // namespace engine
