// The design space stretched onto the device's frame (exact fit), and view <-> GL points.
#pragma once

#include "engine/basics/Geometry.hpp"

namespace engine {

class Screen {
 public:
  static constexpr Size kDesignSize{960, 640};

  Size designSize() const { return kDesignSize; }
  // Exact fit shows the whole design area, so the visible area is the design area.
  Size visibleSize() const { return kDesignSize; }
  Size frameSize() const { return frame_; }
  void setFrameSize(Size pixels) { frame_ = pixels; }
  double scaleX() const { return frame_.width / kDesignSize.width; }
  double scaleY() const { return frame_.height / kDesignSize.height; }

  // View pixels have their origin at the top left; GL design points at the bottom left.
  Vec2 viewToGl(Vec2 view) const {
    return {view.x / scaleX(), (frame_.height - view.y) / scaleY()};
  }
  Vec2 glToView(Vec2 gl) const { return {gl.x * scaleX(), frame_.height - gl.y * scaleY()}; }

 private:
  Size frame_ = kDesignSize;
};

}  // namespace engine
