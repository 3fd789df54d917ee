// The picture cache: pictures by file name, their sizes, and purge-all.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.hpp"

namespace engine {

class Files;

class Textures {
 public:
  explicit Textures(const Files& files) : files_(files) {}

  // The picture's size in points; nothing when the file is missing or unreadable.
  std::optional<Size> size(const std::string& file);
  void purge() { sizes_.clear(); }
  std::size_t cachedCount() const { return sizes_.size(); }

 private:
  const Files& files_;
  std::map<std::string, std::optional<Size>> sizes_;
};

}  // namespace engine
