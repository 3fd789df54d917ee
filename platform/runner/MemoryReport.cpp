// Resident memory from /proc/self/status.
#include "platform/runner/MemoryReport.hpp"

#include <fstream>
#include <sstream>

namespace runner {

namespace {

// Reads the process's resident memory from the kernel's status text and writes two figures to a
// file. markBeforeFirstFrame has to run before write, which otherwise fails for lack of the first
// figure; the peak is read at the time of writing.
struct Resident {
  std::optional<std::uint64_t> nowKb;   // VmRSS
  std::optional<std::uint64_t> peakKb;  // VmHWM
};

// Its lines read "VmRSS:	   51234 kB".
Resident readStatus() {
  Resident resident;
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, unit;
    std::uint64_t kb = 0;
    // Lines without a number and a kB unit, such as the process name, are skipped.
    if (!(fields >> name >> kb >> unit) || unit != "kB") continue;
    if (name == "VmRSS:") resident.nowKb = kb;
    if (name == "VmHWM:") resident.peakKb = kb;
  }
  return resident;
}

}  // namespace

void MemoryReport::markBeforeFirstFrame() {
  beforeKb_ = readStatus().nowKb;
}

bool MemoryReport::write(const std::filesystem::path& path, std::string& error) const {
  const auto peakKb = readStatus().peakKb;
  if (!beforeKb_ || !peakKb) {
    error = "no resident memory figures here (they come from Linux's /proc/self/status)";
    return false;
  }
  std::ofstream out(path);
  out << "before_first_frame_kB " << *beforeKb_ << '\n' << "peak_kB " << *peakKb << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only then.
  out.close();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace runner
