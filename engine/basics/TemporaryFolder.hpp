// A new empty folder under the system's temporary folder, removed with all it holds when this
// goes: the writable folder of a run that keeps nothing.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class TemporaryFolder {
 public:
  // The folder's name begins with `prefix`, then six characters that make it new. path() is
  // empty when it cannot be made, with errno telling why.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
