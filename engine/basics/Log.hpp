// Diagnostic log lines: to standard error and to the trace.
#pragma once

#include <string>

namespace engine {

void logText(const std::string& text);

// printf-style, for the game's own fixed formats; never pass outside text as `format`.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
