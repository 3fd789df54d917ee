// Layout lookups.
#include "overlays/LayoutChild.hpp"

#include "engine/basics/Log.hpp"

// A null parent returns quietly, so a chain of lookups below one missing node logs just the first
// miss.
engine::Node* layoutChild(engine::Node* parent, const std::string& name, const std::string& file) {
  if (parent == nullptr) return nullptr;
  engine::Node* child = parent->childByName(name);
  if (child == nullptr) engine::logText("layout " + file + ": no node '" + name + "'");
  return child;
}
