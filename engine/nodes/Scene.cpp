// Layer and scene set-up.
#include "engine/nodes/Scene.hpp"

#include "engine/nodes/Screen.hpp"

namespace engine {

// Gives layers and scenes the design size and a central pivot, so that at position (0, 0),
// unscaled and unrotated, they span (0, 0) to (960, 640).
bool Layer::init() {
  setContentSize(Screen::kDesignSize);
  setAnchor({0.5, 0.5});
  setAnchorIgnoredForPosition(true);
  return true;
}

bool Scene::init() {
  setContentSize(Screen::kDesignSize);
  setAnchor({0.5, 0.5});
  setAnchorIgnoredForPosition(true);
  return true;
}

Ref<Scene> Scene::holding(Ref<Node> layer) {
  if (!layer) return nullptr;
  Ref<Scene> scene = create();
  scene->addChild(std::move(layer));
  return scene;
}

}  // namespace engine
