// Log output.
#include "engine/basics/Log.hpp"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/basics/Trace.hpp"

#ifdef __ANDROID__
#include <SDL2/SDL_log.h>
#endif

namespace engine {

namespace {
// Sends each log line to the platform's output and then, while one is set, to a trace. logFormat
// builds its text first and passes it to logText, so both kinds of line take the same path.
std::atomic<Trace*> logTrace{nullptr};
}  // namespace

void logToTrace(Trace* trace) {
  logTrace.store(trace);
}

void logText(const std::string& text) {
#ifdef __ANDROID__
  SDL_Log("%s", text.c_str());  // a phone's log; its standard error goes nowhere
#else
  std::fprintf(stderr, "%s\n", text.c_str());
#endif
  // Loaded once, so that the test and the call use the same pointer.
  if (Trace* trace = logTrace.load()) trace->emit("log", {{"text", text}});
}

void logFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up an argument list, so it works on a copy and the original is left for the
  // real print.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::vector<char> buffer(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  logText(std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0));
}

}  // namespace engine
