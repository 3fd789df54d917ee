// Layers (full-screen nodes that scenes are made of) and scenes (the stage's roots).
#pragma once

#include "engine/nodes/Node.hpp"

namespace engine {

// Covers the design area; its position is its lower-left corner and it scales about its
// anchor, the centre unless changed.
class Layer : public Node {
 public:
  static Ref<Layer> create() { return createInitialised<Layer>(); }
  bool init() override;
};

class Scene : public Node {
 public:
  static Ref<Scene> create() { return createInitialised<Scene>(); }
  bool init() override;
  // A new scene holding `layer` as its only child; nothing when the layer is missing.
  static Ref<Scene> holding(Ref<Node> layer);
};

}  // namespace engine
