// The picture cache: pictures by file name, their sizes, and purge-all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/basics/Geometry.hpp"

struct SDL_Surface;

namespace engine {

class Files;

class Textures {
 public:
  explicit Textures(const Files& files) : files_(files) {}

  // The picture's size in points, from its header when it has not been decoded; nothing when
  // the file is missing or refused.
  std::optional<Size> size(const std::string& file);
  // The decoded picture, kept until the next purge; nothing when missing or unreadable.
  SDL_Surface* picture(const std::string& file);
  void purge();
  // Drops one picture, whose file has just been written anew.
  void forget(const std::string& file);
  // The pictures known until the next purge: decoded, sized from their headers, or missing.
  std::size_t cachedCount() const;
  const Files& files() const { return files_; }
  // Changes at every purge, so that drawers let go of what they made from older pictures.
  std::uint64_t generation() const { return generation_; }

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };

  const Files& files_;
  std::map<std::string, std::unique_ptr<SDL_Surface, FreeSurface>> pictures_;
  std::map<std::string, Size> sizes_;  // read from headers, until the next purge
  std::uint64_t generation_ = 0;
};

}  // namespace engine
