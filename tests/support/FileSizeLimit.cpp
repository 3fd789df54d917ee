// The file size limit.
#include "support/FileSizeLimit.hpp"

namespace testing_support {

// Lowers the soft file size limit and ignores SIGXFSZ, whose default action ends the process; the
// destructor puts back the saved limit and handler.
FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  handler_ = std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &before_);
  rlimit limited = before_;
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace testing_support
