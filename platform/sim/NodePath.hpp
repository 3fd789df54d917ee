// Finding a node by a path of names, as script targets name them.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace sim {

// Each name is searched breadth-first below the node found for the name before it; the
// first name below `root`. Nothing when a name is not found.
engine::Node* findByPath(engine::Node& root, const std::string& path);

}  // namespace sim
