// Host channel front.
#include "engine/context/Host.hpp"

#include "engine/basics/Trace.hpp"

namespace engine {

// Traced before delivery, so the text is on record even when no channel takes it.
void Host::send(const std::string& text) {
  trace_.emit("bridge", {{"msg", text}});
  if (channel_) channel_->deliver(text);
}

// Without a receiver the text is dropped.
void Host::receive(const std::string& text) const {
  if (receiver_) receiver_(text);
}

}  // namespace engine
