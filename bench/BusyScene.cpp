// Busy scene construction.
#include "bench/BusyScene.hpp"

#include "engine/motion/Actions.hpp"

namespace bench {

namespace {

constexpr int kGroupSize = 10;

engine::Ref<engine::Action> endlessLoop(int index) {
  using namespace engine;
  // Different lengths per node, so that loops restart in different frames.
  const Seconds beat = 0.3 + 0.01 * (index % 7);
  // The two moves cancel out, and scale and fade end at 1.0 and 255, so passes do not drift. Four
  // beats make a pass: 1.2 s for index 0, 1.44 s for index 6.
  return forever(sequence({
      eased(Easing::CubicInOut, moveBy(beat, {12, 0})),
      eased(Easing::ExponentialInOut, moveBy(beat, {-12, 0})),
      together({scaleTo(beat, 1.1), fadeTo(beat, 200)}),
      together({scaleTo(beat, 1.0), fadeTo(beat, 255)}),
  }));
}

}  // namespace

engine::Ref<engine::Scene> makeBusyScene(int nodes) {
  using namespace engine;
  Ref<Layer> layer = Layer::create();
  Ref<Node> group;
  for (int i = 0; i < nodes; ++i) {
    // True at i = 0, so the group is set before a node is added to it; 25 nodes give groups of 10,
    // 10 and 5.
    if (i % kGroupSize == 0) {
      group = Node::create();
      layer->addChild(group, i % 3);
    }
    Ref<Node> node = Node::create();
    node->setContentSize({40, 40});
    node->setPosition({static_cast<double>(i % 24) * 40, static_cast<double>(i / 24) * 40});
    node->runAction(endlessLoop(i));
    group->addChild(node, i % 5);
  }
  return Scene::holding(layer);
}

}  // namespace bench
