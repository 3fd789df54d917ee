// Layouts read ahead of the scenes that load them, a share each frame so that no frame pays
// for a whole dish: a layout file parsed into the layout cache, or a few of the pictures its
// walk found sized from their headers.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/content/LayoutPictureWalk.hpp"

namespace engine {

class Textures;

class LayoutsAhead {
 public:
  static constexpr std::size_t kPicturesAFrame = 12;

  explicit LayoutsAhead(Textures& textures) : textures_(textures) {}

  // Reads `file` itself now, and what it nests and names in the frames to come.
  void read(const std::string& file);
  // The frame's share: the next file of the oldest walk, or the next pictures' sizes.
  void step();
  bool busy() const { return !walks_.empty(); }

 private:
  struct Walk {
    LayoutPictureWalk files;
    std::size_t sized = 0;  // pictures of the walk whose sizes are read
  };

  Textures& textures_;
  std::deque<Walk> walks_;
};

}  // namespace engine
