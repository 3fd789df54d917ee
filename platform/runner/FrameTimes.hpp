// The runner's --frame-times file: one tab-separated line a frame, simulated time and the
// milliseconds its update, drawing and presenting took.
#pragma once

#include <cstdio>
#include <filesystem>

namespace runner {

class FrameTimes {
 public:
  FrameTimes() = default;
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  // False when the file cannot be made.
  bool open(const std::filesystem::path& path);
  bool isOpen() const { return file_ != nullptr; }
  void write(double seconds, double updateMs, double drawMs, double presentMs);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace runner
