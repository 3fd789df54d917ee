// What the node tree and everything built on it reach while a game runs: the trace they
// report to, the count of live nodes, the input router, the stage's clock and the size of a
// picture. The engine context installs its own when it starts and takes them away when it
// ends; making a node while none are installed is a fault.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/basics/Geometry.hpp"

namespace engine {

class InputRouter;
class Stage;
class Stats;
class Trace;

struct NodeServices {
  Trace& trace;
  Stats& stats;
  InputRouter& input;
  const Stage& stage;
  // The picture's size in points; nothing when the file is missing or refused.
  std::function<std::optional<Size>(const std::string& picture)> pictureSize;

  static NodeServices& current();
  // nullptr takes them away.
  static void install(NodeServices* services);
};

}  // namespace engine
