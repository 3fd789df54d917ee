// Diagnostic log lines: to standard error and to the trace.
#pragma once

#include <string>

namespace engine {

class Trace;

// Log lines go to this trace too while it is set; the engine context sets it for its lifetime.
void logToTrace(Trace* trace);

void logText(const std::string& text);

// printf-style, for the game's own fixed formats; never pass outside text as `format`.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
