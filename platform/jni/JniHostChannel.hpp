// Outgoing bridge messages to the host class's static receiver, through the JVM.
#pragma once

#include <jni.h>

#include "engine/Host.hpp"

namespace jni {

class JniHostChannel final : public engine::HostChannel {
 public:
  explicit JniHostChannel(JavaVM& vm) : vm_(vm) {}

  // On the calling thread, attached to the JVM for the call when it is not already; a host
  // class or receiver that cannot be found drops the message.
  void deliver(const std::string& text) override;

 private:
  JavaVM& vm_;
};

}  // namespace jni
