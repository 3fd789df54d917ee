// The banner band.
#include "core/BannerBand.hpp"

#include "engine/nodes/Sprite.hpp"

// Lays a stretched black sprite from y 640 upwards, over children of the layer below z 20.
void addBannerBand(engine::Node& layer) {
  engine::Ref<engine::Sprite> band = engine::Sprite::create("black.png");
  band->setAnchor({0, 0});
  band->setScaleX(9.8);
  band->setScaleY(10.0);
  band->setPosition({0, 640});
  layer.addChild(band, 20);
}
