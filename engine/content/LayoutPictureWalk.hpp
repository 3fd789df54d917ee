// The pictures of a layout and of those nested in it, read a file at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What `Layout::pictures` gives, a file at a time: each file read adds the pictures it names
// and the layouts it nests to the walk's lists, each once, the nested files to be read after
// it. A missing or malformed file adds nothing and says nothing.
class LayoutPictureWalk {
 public:
  explicit LayoutPictureWalk(const std::string& file);
  // Reads the next file of the walk; false when every file found has been read.
  bool readNext();
  bool done() const { return next_ == files_.size(); }
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  std::vector<std::string> files_;
  std::size_t next_ = 0;
  std::vector<std::string> pictures_;
};

}  // namespace engine
