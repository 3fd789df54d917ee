// The installed content services.
#include "engine/content/ContentServices.hpp"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
// Keeps the process-wide pointer to the content services, which install swaps, null included, and
// current hands out, asserting that one is set.
std::atomic<ContentServices*> installed{nullptr};
}  // namespace

ContentServices& ContentServices::current() {
  ContentServices* services = installed.load();
  assert(services != nullptr && "no engine context");
  return *services;
}

void ContentServices::install(ContentServices* services) {
  installed.store(services);
}

}  // namespace engine
