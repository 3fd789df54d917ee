// Scenes made for a test, registered under the game's class names, so that game code which
// starts scenes by name can be followed without the real ones.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Scene.hpp"
#include "engine/nodes/SceneRegistry.hpp"
#include "platform/runner/Session.hpp"

namespace testing_support {

struct StandIn {
  std::string name;
  engine::SceneRegistry::Factory make;
};

// A scene's layer that counts the touches reaching it, claiming none: the scene below an overlay.
class CountingLayer : public engine::Layer {
 public:
  static engine::Ref<CountingLayer> create();
  bool init() override;
  int touchesHeard() const { return heard_; }

 private:
  int heard_ = 0;
};

// The game's application with `scenes` added to its catalogue, in place of any of the same name.
runner::AppFactory gameWith(std::vector<StandIn> scenes);

// A plain scene that adds `name` to `made` each time one is made (`made` must outlive the run).
StandIn recordingStandIn(const std::string& name, std::vector<std::string>& made);

}  // namespace testing_support
