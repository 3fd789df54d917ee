// The picture reader on arbitrary file contents: it decodes a picture or refuses it, and
// never gives one with more pixels than the cap, whatever the header claims.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/media/PictureFile.hpp"
#include "support/FuzzCheck.hpp"

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* picture = engine::decodePicture(source, "input.png");
  if (picture == nullptr) return 0;
  require(picture->w > 0 && picture->h > 0, "a picture without pixels");
  require(std::uint64_t(picture->w) * std::uint64_t(picture->h) <= engine::kMostPicturePixels,
          "a picture beyond the cap was decoded");
  SDL_FreeSurface(picture);
  return 0;
}
