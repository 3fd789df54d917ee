// Encodes a drawn picture as PNG and writes it, on a thread of its own, so that the frame
// that drew it goes on at once. Beside it, another thread makes the picture that decoding the
// file would give, so that showing the photo needs no decoding; both are done when the file is
// whole.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/media/PictureFile.hpp"

struct SDL_Surface;

namespace engine {

class PhotoWriter {
 public:
  // Takes `picture` (frees it, or lets go of the hold on it SDL counts, once done) and starts
  // writing it to `path` (through the partial file beside it).
  PhotoWriter(SDL_Surface* picture, std::filesystem::path path);
  // Waits for the write when it has not been waited for.
  ~PhotoWriter();
  PhotoWriter(const PhotoWriter&) = delete;
  PhotoWriter& operator=(const PhotoWriter&) = delete;

  // Waits until the file is whole or the write failed; true when the file is whole.
  bool wait();
  // Whether the write has ended, well or not, so that wait() returns at once.
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // After wait(): the file's picture as decoding it gives it, in kPictureFormat, handed over
  // once; nothing when the write failed or the picture could not be made.
  PictureRef takeWritten() { return std::move(written_); }

 private:
  SDL_Surface* picture_;
  std::filesystem::path path_;
  // Written by the threads, read once the writer has been joined; the writer joins the converter.
  bool ok_ = false;
  PictureRef converted_;
  PictureRef written_;
  std::atomic<bool> finished_{false};
  std::thread converter_;
  std::thread thread_;
};

}  // namespace engine
