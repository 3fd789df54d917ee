// PNG encoding into a growing buffer through SDL's stream interface.
#include "engine/PngEncode.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <new>

namespace engine {

namespace {

// Encodes a surface by handing SDL_image a stream whose callbacks append to a string. The string
// and its failure flag live on encodePng's stack, and the callbacks reach them through the
// stream's user pointer, so the stream must not outlive that call.
struct Sink {
  std::string bytes;
  bool failed = false;
};

Sink& sinkOf(SDL_RWops* stream) {
  return *static_cast<Sink*>(stream->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  Sink& sink = sinkOf(stream);
  if (sink.failed || size == 0) return 0;
  // The callers of this function are C code, which an exception must not cross, so running out of
  // memory becomes a flag and a short count.
  try {
    sink.bytes.append(static_cast<const char*>(data), size * count);
  } catch (const std::bad_alloc&) {
    sink.failed = true;
    return 0;
  }
  return count;
}

Sint64 position(SDL_RWops* stream, Sint64 offset, int whence) {
  // Only where the stream stands is ever asked for; the encoder writes straight through.
  if (offset != 0 || whence != RW_SEEK_CUR) return -1;
  return static_cast<Sint64>(sinkOf(stream).bytes.size());
}

size_t noRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

int keepOpen(SDL_RWops*) {
  return 0;
}

struct FreeStream {
  // Frees the SDL_RWops record alone, without calling close.
  void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
};

}  // namespace

std::optional<std::string> encodePng(SDL_Surface* surface) {
  if (surface == nullptr) return std::nullopt;
  std::unique_ptr<SDL_RWops, FreeStream> stream(SDL_AllocRW());
  if (!stream) return std::nullopt;
  Sink sink;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &sink;
  stream->size = [](SDL_RWops* s) { return static_cast<Sint64>(sinkOf(s).bytes.size()); };
  stream->seek = position;
  stream->read = noRead;
  stream->write = appendBytes;
  stream->close = keepOpen;
  // The sink's own flag is tested besides the encoder's result, so a failed append counts even if
  // the encoder reports success.
  if (IMG_SavePNG_RW(surface, stream.get(), 0) != 0 || sink.failed || sink.bytes.empty())
    return std::nullopt;
  return std::move(sink.bytes);
}

}  // namespace engine
