// The stand-in banner advertisement: a labelled strip across the top of the screen.
#pragma once

#include "engine/nodes/Ref.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {
class Renderer;
class Screen;
}  // namespace engine

namespace desktop {

class BannerStrip {
 public:
  BannerStrip();

  // Over the top `pixels` rows of the frame, where the scaled scenes leave room.
  void draw(engine::Renderer& renderer, const engine::Screen& screen, int pixels);

 private:
  engine::Ref<engine::Sprite> strip_;
};

}  // namespace desktop
