// The parts of a layout file, read from its JSON; faults throw DataError.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/basics/JsonFields.hpp"
#include "engine/motion/TimelineClip.hpp"
#include "engine/nodes/Node.hpp"

namespace engine {

// Gives the tree of a nested layout by its file name; a plain node when it cannot.
using NestedLayouts = std::function<Ref<Node>(const std::string& file)>;

// The nodes a layout may still build, its nested layouts included; a tree that would pass
// kMostLayoutNodes is cut there, its further children left out.
struct NodeBudget {
  static constexpr std::size_t kMostLayoutNodes = 10000;
  std::size_t left = kMostLayoutNodes;
  bool cut = false;
};

Ref<Node> readNodeTree(json_t* root, const NestedLayouts& nested, NodeBudget& budget);
std::vector<Clip> readClips(json_t* timeline);

}  // namespace engine
