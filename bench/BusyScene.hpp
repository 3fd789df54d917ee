// A synthetic scene that keeps every node moving: the load of a busy dish scene.
#pragma once

#include "engine/nodes/Scene.hpp"

namespace bench {

// `nodes` nodes in groups of ten under one layer, each running its own endless loop of
// eased moves, scales and fades.
engine::Ref<engine::Scene> makeBusyScene(int nodes);

}  // namespace bench
