// Names that data files give for other files: they stay inside the asset folder.
#pragma once

#include <string>

namespace engine {

// A relative name with no ".." part (or no name at all): it cannot reach outside the folder
// it is resolved in.
bool insideAssets(const std::string& name);

}  // namespace engine
