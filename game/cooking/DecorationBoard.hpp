// One decoration board of a dish: category buttons that fill a grid of thumbnails, and a
// dressed node that takes the picture of a cell, as its own picture or as a layer on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/basics/Geometry.hpp"

namespace engine {
class Node;
}

namespace cooking {

struct DecorationNames {
  std::string buttonPrefix;  // the buttons are named by it and the category's digit
  int categories = 0;
  std::string grid;  // its cells are named by their numbers
  int cells = 0;
  std::string picturePrefix;  // then the category, "/small/" or "/", the cell, ".png"
  std::string dressed;        // its layers are named by their category's digit
  int bodyCategory = 0;       // this category's pictures replace the dressed node's own
};

class DecorationBoard {
 public:
  using Lookup = std::function<engine::Node*(const std::string&)>;

  // `child` finds a child of the layout root by name.
  DecorationBoard(DecorationNames names, Lookup child);

  bool hitsCategory(int category, engine::Vec2 world) const;
  bool hitsCell(int cell, engine::Vec2 world) const;
  void markOpened(int category);
  bool opened(int category) const;
  bool allOpened() const;
  // Shows the category's thumbnails in every cell.
  void showCategory(int category);
  // Puts the picture of `cell` in `category` on the dressed node.
  void dress(int category, int cell);

  engine::Node* button(int category) const;
  engine::Node* cell(int cell) const;

  // The two sounds of a dressed cell, drawn from the game's one random generator.
  static std::vector<std::string> randomSounds();

 private:
  std::string picture(int category, int cell, bool thumbnail) const;

  DecorationNames names_;
  Lookup child_;
  std::vector<bool> opened_;
};

}  // namespace cooking
