// Drawing order of a node tree.
#include "engine/nodes/DrawOrder.hpp"

#include <algorithm>

#include "engine/nodes/Node.hpp"

namespace engine {

namespace {

// Lists a tree's nodes in drawing order: visit() puts each node after its children of negative
// localZ and before the rest, which needs children sorted by localZ; drawOrder() then sorts by
// globalZ.
void visit(Node& node, std::vector<Node*>& out) {
  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->localZ() < 0; ++i) visit(*children[i], out);
  out.push_back(&node);
  for (; i < children.size(); ++i) visit(*children[i], out);
}

}  // namespace

std::vector<Node*> drawOrder(Node& root) {
  std::vector<Node*> order;
  visit(root, order);
  // Stable, so nodes with equal globalZ keep the order from visit().
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->globalZ() < b->globalZ(); });
  return order;
}

}  // namespace engine
