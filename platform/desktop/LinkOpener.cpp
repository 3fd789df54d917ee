// Starting the opener with an argument vector.
#include "platform/desktop/LinkOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

// Hands an address to an opener program run as a child process. open() collects children that have
// ended, checks the scheme, then spawns. The pid stays in started_ so that a later open() or the
// destructor can reap it.
extern char** environ;

namespace desktop {

namespace {

bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

}  // namespace

LinkOpener::~LinkOpener() {
  reapFinished();
}

bool LinkOpener::opens(const std::string& address) {
  for (std::string_view scheme : {"http://", "https://", "market://"})
    if (startsWithIgnoringCase(address, scheme) && address.size() > scheme.size()) return true;
  return false;
}

std::optional<pid_t> LinkOpener::open(const std::string& address, std::string& error) {
  reapFinished();
  if (!opens(address)) {
    error = "not a web or store address";
    return std::nullopt;
  }
  // argv takes pointers to writable characters, hence the copies.
  std::string program = program_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself.
  if (const int fault = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
    error = "cannot start " + program_ + ": " + std::strerror(fault);
    return std::nullopt;
  }
  started_.push_back(pid);
  return pid;
}

// Openers usually hand the address on and end at once; one still running is left alone.
void LinkOpener::reapFinished() {
  // waitpid gives 0 while the child runs, so that pid is kept; an ended child or an error drops
  // it.
  std::erase_if(started_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace desktop
