// Layout files: a node tree and, separately, its timeline, from one JSON file of ours
// (docs/layout-format.md). Failures give nothing and one log line naming the file.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Node.hpp"

namespace engine {

class Layout {
 public:
  // The node tree; nested layouts are loaded by their file names. Nothing when the file is
  // missing or malformed.
  static Ref<Node> loadNode(const std::string& file);
  // The timeline; one with no clips when the file has none. Nothing when the file is
  // missing or malformed.
  static Ref<Timeline> loadTimeline(const std::string& file);
  // The pictures the file's tree and timeline name, its nested layouts' included, each once in
  // the order found; without a word about missing or malformed files, which their loading
  // reports.
  static std::vector<std::string> pictures(const std::string& file);
};

}  // namespace engine
