// The parts of a layout file, read from its JSON; faults throw DataError.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/JsonFields.hpp"
#include "engine/Node.hpp"
#include "engine/TimelineClip.hpp"

namespace engine {

// Gives the tree of a nested layout by its file name; a plain node when it cannot.
using NestedLayouts = std::function<Ref<Node>(const std::string& file)>;

Ref<Node> readNodeTree(json_t* root, const NestedLayouts& nested);
std::vector<Clip> readClips(json_t* timeline);

}  // namespace engine
