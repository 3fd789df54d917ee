// Sprites.
#include "engine/nodes/Sprite.hpp"

#include "engine/basics/Trace.hpp"
#include "engine/nodes/NodeServices.hpp"

namespace engine {

// Stores a sprite's picture name and takes its size from the installed services. Creation goes
// straight to applyPicture, while setTexture also reports the change to the trace.
Ref<Sprite> Sprite::create(const std::string& picture) {
  Ref<Sprite> sprite = createInitialised<Sprite>();
  if (sprite && !picture.empty()) sprite->applyPicture(picture);
  return sprite;
}

bool Sprite::init() {
  setAnchor({0.5, 0.5});
  return true;
}

void Sprite::setTexture(const std::string& picture) {
  applyPicture(picture);
  NodeServices::current().trace.emit("texture",
                                     {{"node", name()},
                                      {"parent", parent() ? parent()->name() : std::string()},
                                      {"file", picture}});
}

void Sprite::applyPicture(const std::string& picture, bool resize) {
  picture_ = picture;
  // Without resizing, the content size stays as it was and the services are not asked.
  if (!resize) return;
  const auto size = NodeServices::current().pictureSize(picture);
  // A missing picture sets 64 by 64 rather than keeping the previous picture's size.
  setContentSize(size ? *size : kMissingPictureSize);
}

}  // namespace engine
