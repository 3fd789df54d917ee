// Pictures kept stretched to the size they are drawn at, for SDL's software renderer: it copies
// a picture at its own size quickly (straight rows when opaque, its per-pixel blend otherwise),
// but stretches one texel by texel through its generic blitter at every draw. A picture drawn at
// one pixel size in consecutive frames is stretched once, as its texture's scale mode says, into
// a copy of that size, which is then copied pixel for pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class StretchedCopies {
 public:
  // Copies of the textures of `target`, at most `mostBytes` of pixels together.
  StretchedCopies(SDL_Renderer* target, std::size_t mostBytes);
  ~StretchedCopies();
  StretchedCopies(const StretchedCopies&) = delete;
  StretchedCopies& operator=(const StretchedCopies&) = delete;

  // Starts a frame: the copies not drawn in the frame before go, their storage kept for this
  // frame's new copies.
  void startFrame();
  // `picture` stretched to `width` x `height` pixels; without alpha channel when every texel of
  // the picture is `opaque`. Nothing in the first frame it is drawn at that size (a picture whose
  // size changes every frame is not worth a copy), when the copy would pass the bound, or when
  // it cannot be made; the picture is then drawn stretched.
  SDL_Texture* copyOf(SDL_Texture* picture, bool opaque, int width, int height);
  // The picture's texture is about to go, and with it its copies (their storage kept as those
  // of copies not drawn).
  void forget(SDL_Texture* picture);
  void clear();
  // Of the copies and the storage kept.
  std::size_t bytes() const { return bytes_; }

 private:
  // A texture of the output's renderer, and its pixels' bytes.
  struct Storage {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
  };
  struct Copy {
    Storage storage;              // none until drawn at its size in two consecutive frames
    std::uint64_t lastDrawn = 0;  // the frame
  };
  // A picture's copies by width and height.
  using Sizes = std::map<std::pair<int, int>, Copy>;
  // The storage of a copy gone, kept for a frame: the pictures of a scene coming in are mostly
  // of the sizes of those of the scene going out (the backgrounds cover the output), and fresh
  // pixels cost the system's page faults, more than stretching into them.
  struct Spare {
    Storage storage;
    std::uint32_t format;
    int width, height;
    std::uint64_t since;  // the frame
  };

  // A spare of that format and size, else a new texture within the bound; nothing past it.
  Storage storage(std::uint32_t format, int width, int height);
  bool stretch(SDL_Texture* picture, SDL_Texture* copy) const;
  // Makes the copy's storage a spare, and lets go of the copy.
  Sizes::iterator spare(Sizes& sizes, Sizes::iterator it);
  void destroy(const Storage& storage);

  SDL_Renderer* target_;
  const std::size_t mostBytes_;
  std::size_t bytes_ = 0;  // of copies and spares
  std::uint64_t frame_ = 1;
  std::map<SDL_Texture*, Sizes> copies_;
  std::vector<Spare> spares_;
};

}  // namespace engine
