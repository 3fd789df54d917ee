// Picture-button menus.
#include "engine/content/ImageMenu.hpp"

#include "engine/nodes/Input.hpp"
#include "engine/nodes/NodeServices.hpp"

namespace engine {

namespace {

// Shown on screen: the node and everything above it visible.
bool shown(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

}  // namespace

// The parts are handed on to the constructor, and init then checks that there is a normal picture.
Ref<ImageItem> ImageItem::create(Ref<Sprite> normal, Ref<Sprite> pressed, Activation activation) {
  return createInitialised<ImageItem>(std::move(normal), std::move(pressed), std::move(activation));
}

ImageItem::ImageItem(Ref<Sprite> normal, Ref<Sprite> pressed, Activation activation)
    : activation_(std::move(activation)) {
  setNormalImage(std::move(normal));
  setPressedImage(std::move(pressed));
}

bool ImageItem::init() {
  setAnchor({0.5, 0.5});
  return normal_ != nullptr;
}

void ImageItem::setNormalImage(Ref<Sprite> normal) {
  if (!normal || normal == normal_) return;
  // A sprite that also serves as the pressed picture stays a child.
  if (normal_ && normal_ != pressed_) removeChild(normal_.get());
  normal_ = std::move(normal);
  normal_->setAnchor({0, 0});
  normal_->setPosition({0, 0});
  addChild(normal_);
  // itemAt tests the item's bounding box, so the touchable area follows the normal picture.
  setContentSize(normal_->contentSize());
  showImages();
}

void ImageItem::setPressedImage(Ref<Sprite> pressed) {
  if (!pressed || pressed == pressed_) return;
  if (pressed_ && pressed_ != normal_) removeChild(pressed_.get());
  pressed_ = std::move(pressed);
  pressed_->setAnchor({0, 0});
  pressed_->setPosition({0, 0});
  addChild(pressed_);
  showImages();
}

void ImageItem::showImages() {
  // With no pressed picture, or one sprite in both roles, the normal picture stays visible while
  // held.
  const bool pressedShows = held_ && pressed_ && pressed_ != normal_;
  if (normal_) normal_->applyVisible(!pressedShows);
  if (pressed_ && pressed_ != normal_) pressed_->applyVisible(pressedShows);
}

void ImageItem::setHeld(bool held) {
  held_ = held;
  showImages();
}

void ImageItem::activate() {
  if (!activation_) return;
  Ref<ImageItem> keep(this);  // the callback may take the menu down
  const Activation activation = activation_;
  activation(*this);
}

Ref<ImageMenu> ImageMenu::create(std::vector<Ref<ImageItem>> items) {
  return createInitialised<ImageMenu>(std::move(items));
}

ImageMenu::ImageMenu(std::vector<Ref<ImageItem>> items) : items_(std::move(items)) {
  // Nulls go first, since itemAt dereferences each entry without a check.
  std::erase(items_, nullptr);
  for (const Ref<ImageItem>& item : items_) addChild(item);
}

bool ImageMenu::init() {
  TouchHandlers handlers;
  handlers.down = [this](const Touch& t) { return touchDown(t); };
  handlers.move = [this](const Touch& t) { touchMove(t); };
  handlers.up = [this](const Touch& t) { touchUp(t); };
  handlers.cancel = [this](const Touch&) { letGo(); };
  NodeServices::current().input.addTouchListener(*this, std::move(handlers), true);
  return true;
}

void ImageMenu::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling in mid-touch releases the held item, so the later lift activates nothing.
  if (!enabled) letGo();
}

ImageItem* ImageMenu::itemAt(const Touch& touch) const {
  if (!enabled_ || !shown(*this)) return nullptr;
  const Vec2 local = toNodeSpace(touch.location);
  // Searched from the back, so where items overlap the later one gets the touch.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    ImageItem& item = **it;
    // An item taken out of the menu stays in items_; the parent check keeps it from being hit.
    if (item.parent() == this && item.enabled() && item.visible() &&
        item.boundingBox().contains(local))
      return &item;
  }
  return nullptr;
}

bool ImageMenu::touchDown(const Touch& touch) {
  if (held_) return false;  // one finger at a time
  ImageItem* item = itemAt(touch);
  if (item == nullptr) return false;
  held_ = Ref<ImageItem>(item);
  held_->setHeld(true);
  return true;
}

void ImageMenu::touchMove(const Touch& touch) {
  // Sliding off the item shows its normal picture and sliding back presses it again. held_ itself
  // stays, so the finger cannot pick up another item on its way.
  if (held_) held_->setHeld(itemAt(touch) == held_.get());
}

void ImageMenu::touchUp(const Touch& touch) {
  if (!held_) return;
  // The menu's state is settled before the callback runs, because the callback may take the menu
  // down. The local Ref keeps the item once letGo clears held_, and nothing of the menu is touched
  // after activate.
  const Ref<ImageItem> item = held_;
  letGo();
  if (itemAt(touch) == item.get()) item->activate();
}

void ImageMenu::letGo() {
  if (held_) held_->setHeld(false);
  held_ = nullptr;
}

}  // namespace engine
