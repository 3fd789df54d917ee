// Textures of pictures let go of, kept to be filled again with another picture of the same size.
// Through a graphics library drawing in software, making a large texture (its memory mapped and
// cleared) and freeing one (unmapped) take milliseconds each; filling a kept one is a copy.
#pragma once

#include <cstddef>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TexturePool {
 public:
  explicit TexturePool(SDL_Renderer* target) : target_(target) {}
  ~TexturePool() { clear(); }
  TexturePool(const TexturePool&) = delete;
  TexturePool& operator=(const TexturePool&) = delete;

  // The bytes of textures kept at most; 0, the default, keeps none: each is destroyed when let go.
  void keepUpTo(std::size_t bytes);
  // Whether a texture of this size is kept, so that make() costs no new texture.
  bool holds(int width, int height) const;
  // The texture of this size kept longest, no longer kept; nothing when none is.
  SDL_Texture* takeKept(int width, int height);
  // A texture of the pictures' format that the renderer fills (static access), `width` x `height`:
  // the one kept longest of that size, else a new one; its texels are undefined until filled.
  SDL_Texture* make(int width, int height);
  // Keeps a texture make() could hand out again, and destroys any other. What is kept beyond the
  // bytes kept goes in freeBeyondLimit().
  void letGo(SDL_Texture* texture);
  // Destroys the texture kept longest when more than the bytes kept are: one a call, once a
  // frame, so that the many textures a scene change lets go of are not all freed in one frame.
  void freeBeyondLimit();
  // Destroys every texture kept (the renderer lost them, or goes, or the memory is wanted back).
  void clear();
  std::size_t bytes() const { return bytes_; }

 private:
  struct Kept {
    SDL_Texture* texture;
    int width, height;
    std::size_t bytes;
  };
  void keepWithin(std::size_t bytes);
  std::vector<Kept>::const_iterator find(int width, int height) const;

  SDL_Renderer* target_;
  std::size_t most_ = 0;
  std::size_t bytes_ = 0;
  std::vector<Kept> kept_;  // the longest kept first
};

}  // namespace engine
