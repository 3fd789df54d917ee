// Outgoing bridge messages to the host class's static receiver, through the JVM that loaded
// the library.
#pragma once

#include "engine/context/Host.hpp"

namespace jni {

class JniHostChannel final : public engine::HostChannel {
 public:
  // On the calling thread, which attaches itself to the JVM for the call when it is not
  // attached yet; without a JVM or a host class the message is dropped.
  void deliver(const std::string& text) override;
};

}  // namespace jni
