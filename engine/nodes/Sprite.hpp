// A node that shows a picture; a missing picture is drawn as a labelled placeholder.
#pragma once

#include <string>

#include "engine/basics/Colour.hpp"
#include "engine/nodes/Node.hpp"

namespace engine {

class Sprite : public Node {
 public:
  // A placeholder's size when its picture is missing, so that it can still be touched.
  static constexpr Size kMissingPictureSize{64, 64};

  static Ref<Sprite> create(const std::string& picture = "");
  bool init() override;

  const std::string& picture() const { return picture_; }
  // Game code's change of picture: reported to the trace; the size follows the picture.
  void setTexture(const std::string& picture);
  // Loaders and timelines change the picture without reporting it.
  void applyPicture(const std::string& picture, bool resize = true);

  Colour placeholderColour() const { return colour_; }
  void setPlaceholderColour(Colour colour) { colour_ = colour; }

 private:
  std::string picture_;
  Colour colour_;
};

}  // namespace engine
