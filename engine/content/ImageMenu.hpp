// A menu of picture buttons: each item shows its normal picture, its pressed picture while a
// finger holds it, and acts when the finger is lifted on it.
#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/Input.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {

class ImageItem final : public Node {
 public:
  using Activation = std::function<void(ImageItem&)>;

  static Ref<ImageItem> create(Ref<Sprite> normal, Ref<Sprite> pressed, Activation activation);
  ImageItem(Ref<Sprite> normal, Ref<Sprite> pressed, Activation activation);
  bool init() override;

  // The item takes the normal picture's size.
  void setNormalImage(Ref<Sprite> normal);
  void setPressedImage(Ref<Sprite> pressed);
  Sprite* normalImage() const { return normal_.get(); }
  Sprite* pressedImage() const { return pressed_.get(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool pressed() const { return held_; }

  void setHeld(bool held);
  void activate();

 private:
  void showImages();

  Ref<Sprite> normal_;
  Ref<Sprite> pressed_;
  Activation activation_;
  bool enabled_ = true;
  bool held_ = false;
};

class ImageMenu final : public Node {
 public:
  // Listens for touches at once (scene-graph priority, swallowing what it claims).
  static Ref<ImageMenu> create(std::vector<Ref<ImageItem>> items);
  explicit ImageMenu(std::vector<Ref<ImageItem>> items);
  bool init() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

 private:
  // The enabled, shown item under the touch, or nothing.
  ImageItem* itemAt(const Touch& touch) const;
  bool touchDown(const Touch& touch);
  void touchMove(const Touch& touch);
  void touchUp(const Touch& touch);
  void letGo();

  std::vector<Ref<ImageItem>> items_;
  bool enabled_ = true;
  Ref<ImageItem> held_;
};

}  // namespace engine
