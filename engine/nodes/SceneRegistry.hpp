// Scene classes by name, for launchers that start at a named scene.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nodes/Scene.hpp"

namespace engine {

// Maps names to factories, so a scene is built only when make() asks for it, and each call runs
// the factory again.
class SceneRegistry {
 public:
  using Factory = std::function<Ref<Scene>()>;

  // Adding a name again replaces its factory.
  void add(const std::string& name, Factory make) { factories_[name] = std::move(make); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  Ref<Scene> make(const std::string& name) const {
    const auto it = factories_.find(name);
    // An unknown name gives an empty Ref.
    return it == factories_.end() ? nullptr : it->second();
  }
  // Names come out sorted, as the map keeps them.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : factories_) out.push_back(entry.first);
    return out;
  }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
