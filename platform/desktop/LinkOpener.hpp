// Opens web and store addresses with the desktop's opener program, never through a shell.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {

class LinkOpener {
 public:
  explicit LinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~LinkOpener();
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Only http://, https:// and market:// addresses are handed on.
  static bool opens(const std::string& address);

  // Starts the program with the address as its one argument; the started process, or nothing
  // with `error` set when the address is not one to open or the program cannot start.
  std::optional<pid_t> open(const std::string& address, std::string& error);

 private:
  void reapFinished();

  std::string program_;
  std::vector<pid_t> started_;
};

}  // namespace desktop
