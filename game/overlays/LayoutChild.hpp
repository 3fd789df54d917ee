// Looking up a named node of a loaded layout, with one log line when it is not there.
#pragma once

#include <string>

#include "engine/nodes/Node.hpp"

// The child of `parent` called `name`; nothing when `parent` is missing, and nothing with a log
// line naming `file` when the child is.
engine::Node* layoutChild(engine::Node* parent, const std::string& name, const std::string& file);
