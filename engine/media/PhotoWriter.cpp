// The capture's PNG writer thread.
#include "engine/media/PhotoWriter.hpp"

#include <SDL2/SDL.h>

#include "engine/media/Canvas.hpp"

namespace engine {

PhotoWriter::PhotoWriter(SDL_Surface* picture, std::filesystem::path path)
    : picture_(picture), path_(std::move(path)) {
  thread_ = std::thread([this] {
    ok_ = writePng(picture_, path_);
    // PNG keeps every pixel as it was: the picture, in the pictures' format, is the file's.
    if (ok_) written_.reset(SDL_ConvertSurfaceFormat(picture_, kPictureFormat, 0));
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
