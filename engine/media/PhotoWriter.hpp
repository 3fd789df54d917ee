// Encodes a drawn picture as PNG and writes it, on a thread of its own, so that the frame
// that drew it goes on at once.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

struct SDL_Surface;

namespace engine {

class PhotoWriter {
 public:
  // Takes `picture` and starts writing it to `path` (through the partial file beside it).
  PhotoWriter(SDL_Surface* picture, std::filesystem::path path);
  // Waits for the write when it has not been waited for.
  ~PhotoWriter();
  PhotoWriter(const PhotoWriter&) = delete;
  PhotoWriter& operator=(const PhotoWriter&) = delete;

  // Waits until the file is whole or the write failed; true when the file is whole.
  bool wait();
  // Whether the write has ended, well or not, so that wait() returns at once.
  bool finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  SDL_Surface* picture_;
  std::filesystem::path path_;
  bool ok_ = false;  // written by the thread, read once it has been joined
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace engine
