// The base of every scene layer that makes room for the host's banner.
#pragma once

#include "engine/nodes/Scene.hpp"

class loadBanner : public engine::Layer {
 public:
  // Node's own setScale(double) stays reachable beside the banner request.
  using engine::Layer::setScale;

  // Once the host has reported the banner's height: asks it to show the banner and squeezes
  // `layer` vertically towards its bottom edge to free a strip of that height at the top.
  // Before that, asks for a banner if banners are allowed.
  void setSceneScale(engine::Layer* layer);
  // Asks the host for a banner; its height arrives later as an incoming message.
  void setScale();
};
