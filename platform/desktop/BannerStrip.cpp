// The banner strip, drawn as the engine draws a picture-less sprite: a labelled shape.
#include "platform/desktop/BannerStrip.hpp"

#include "engine/media/Renderer.hpp"
#include "engine/nodes/Screen.hpp"

namespace desktop {

BannerStrip::BannerStrip() : strip_(engine::Sprite::create()) {
  strip_->setName("Advertisement (stand-in banner)");
  strip_->setAnchor({0, 0});
  strip_->setPlaceholderColour({242, 196, 64, 255});
}

void BannerStrip::draw(engine::Renderer& renderer, const engine::Screen& screen, int pixels) {
  if (pixels <= 0) return;
  const engine::Size design = screen.designSize();
  const double height = pixels / screen.scaleY();
  strip_->setContentSize({design.width, height});
  strip_->setPosition({0, design.height - height});
  renderer.drawTree(*strip_);
}

}  // namespace desktop
