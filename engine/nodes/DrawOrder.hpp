// The order in which a tree is drawn: global z-order first, then local z-order and tree
// order (children with negative z before their parent).
#pragma once

#include <vector>

namespace engine {

class Node;

std::vector<Node*> drawOrder(Node& root);

}  // namespace engine
