// Whole-file replacement through an exclusive sibling.
#include "engine/basics/ReplaceFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace {

// Writes new bytes to a sibling file, closes it and renames it over the target. The steps run in
// that order so that the target's name never leads to half-written content. The sibling is
// readable by its owner only, and the rename carries that mode over to the target.
int createSibling(const std::filesystem::path& sibling) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(sibling.c_str(), kFlags, 0600);
  if (fd < 0 && errno == EEXIST) {
    // Whatever holds the name (a leftover, a planted link) goes; its target is not touched.
    ::unlink(sibling.c_str());
    // Tried once more only: if the name is taken again in between, the call fails.
    fd = ::open(sibling.c_str(), kFlags, 0600);
  }
  return fd;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One write may take only part of the bytes, so the loop goes on with the rest.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool closeFile(int fd, Sync sync) {
  const bool synced = sync == Sync::No || ::fsync(fd) == 0;
  // The close comes first in the test so that the descriptor is released even when the sync
  // failed.
  return ::close(fd) == 0 && synced;
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, const std::string& suffix,
                 std::string_view bytes, Sync sync) {
  std::filesystem::path sibling = path;
  // Appended to the name, not added as a folder, so both files share a folder and the rename stays
  // within one file system.
  sibling += suffix;
  const int fd = createSibling(sibling);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes);
  const bool closed = closeFile(fd, written ? sync : Sync::No);
  if (!written || !closed || std::rename(sibling.c_str(), path.c_str()) != 0) {
    const int error = errno;  // what went wrong, for the caller's message
    ::unlink(sibling.c_str());
    errno = error;
    return false;
  }
  if (sync == Sync::No) return true;
  // The rename changes the folder's entry, so the folder is synced as well; a bare file name has
  // no parent and means ".".
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) closeFile(dir, Sync::Yes);
  return true;
}

void removeLeftover(const std::filesystem::path& path, const std::string& suffix) {
  std::filesystem::path sibling = path;
  sibling += suffix;
  ::unlink(sibling.c_str());
}

}  // namespace engine
