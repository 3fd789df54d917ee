// The runner's --memory-report file: the process's resident memory once the window, its
// renderer and graphics context are made and before the game launches, and its peak resident
// memory over the whole run, as Linux's /proc/self/status tells them (VmRSS, VmHWM).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace runner {

class MemoryReport {
 public:
  // Notes the resident memory now, as the figure before the first frame.
  void markBeforeFirstFrame();

  // Writes that figure and the peak so far in kB, one "name value" line each; false with
  // `error` when the figures cannot be read here or the file cannot be written.
  bool write(const std::filesystem::path& path, std::string& error) const;

 private:
  std::optional<std::uint64_t> beforeKb_;
};

}  // namespace runner
