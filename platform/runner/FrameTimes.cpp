// Frame-time lines.
#include "platform/runner/FrameTimes.hpp"

namespace runner {

// Owns at most one open file, closed on destruction or before another is opened; while none is
// open, write does nothing, so callers needn't check first.
FrameTimes::~FrameTimes() {
  if (file_ != nullptr) std::fclose(file_);
}

bool FrameTimes::open(const std::filesystem::path& path) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void FrameTimes::write(double seconds, double updateMs, double drawMs, double presentMs) {
  if (file_ != nullptr)
    std::fprintf(file_, "%.4f\t%.3f\t%.3f\t%.3f\n", seconds, updateMs, drawMs, presentMs);
}

}  // namespace runner
