// Property checks inside fuzzers: a broken property is a crash that says which one.
#pragma once

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>

namespace fuzzing {

// The message goes through the sanitizer's report channel, which stays open when the
// fuzzer closes the target's own standard error.
inline void require(bool holds, const char* property) {
  if (holds) return;
  __sanitizer_report_error_summary(property);
  std::abort();
}

}  // namespace fuzzing
