// Hit tests of the menus' layout nodes against a touch.
#pragma once

#include "engine/nodes/Node.hpp"

// True when `node`'s bounding box contains the touch at `world`, taken into the node's parent's
// space; false for a node that is not there.
inline bool touches(const engine::Node* node, engine::Vec2 world) {
  if (node == nullptr) return false;
  const engine::Vec2 local = node->parent() ? node->parent()->toNodeSpace(world) : world;
  return node->boundingBox().contains(local);
}
