// Sends one message to the host application.
#pragma once

#include <string>

#include "bridge/BridgeValue.hpp"

// Builds {"calling_method_name": methodName, "calling_method_params": params} (the params
// only when they convert to a value) and hands its compact, ASCII-only text to the host.
// An empty name sends nothing.
void SendMessageWithParams(const std::string& methodName, const BridgeValue& params = {});
