// The installed node services.
#include "engine/nodes/NodeServices.hpp"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
// Holds the one process-wide pointer to the services without owning them: the installed object
// must stay alive until another or nullptr replaces it.
std::atomic<NodeServices*> installed{nullptr};
}  // namespace

NodeServices& NodeServices::current() {
  NodeServices* services = installed.load();
  assert(services != nullptr && "no engine context");
  return *services;
}

void NodeServices::install(NodeServices* services) {
  installed.store(services);
}

}  // namespace engine
