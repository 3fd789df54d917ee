// Finding a node by a path of names joined by '/', as scripts and timeline tracks name them.
#pragma once

#include <string>

namespace engine {

class Node;

// Each name is searched breadth-first below the node found for the name before it; the
// first name below `root`. Nothing when a name is not found.
Node* findByPath(Node& root, const std::string& path);

}  // namespace engine
