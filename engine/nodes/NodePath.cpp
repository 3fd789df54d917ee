// Node paths.
#include "engine/nodes/NodePath.hpp"

#include "engine/nodes/Node.hpp"

namespace engine {

// Cuts the path at each slash and passes every name to findDescendant, so levels may be skipped:
// "panel/ok" finds "ok" at any depth below "panel".
Node* findByPath(Node& root, const std::string& path) {
  Node* at = &root;
  std::size_t from = 0;
  while (at != nullptr && from <= path.size()) {
    const auto slash = path.find('/', from);
    const std::string name =
        path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    at = at->findDescendant(name);
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return at;
}

}  // namespace engine
