// An action's cancellation, which it shares with the composite that runs it.
#include "engine/nodes/Action.hpp"

namespace engine {

bool Action::cancelled() const {
  for (const Action* a = this; a != nullptr; a = a->owner_)
    if (a->cancelled_) return true;
  return false;
}

}  // namespace engine
