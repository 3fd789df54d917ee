// The game's side of the host bridge: parameter values to JSON, and incoming messages.
#pragma once

#include <string>

#include "bridge/BridgeValue.hpp"
#include "engine/basics/JsonRef.hpp"

class NDKHelper {
 public:
  // The JSON form of a parameter value, converted all the way down; members and elements
  // the bridge does not carry are left out, and such a value itself yields nothing.
  static engine::JsonRef GetJsonFromObject(const BridgeValue& value);

  // Acts on one incoming message whose members are given (either may be missing): the
  // host's advertisement results and banner height land in the settings store.
  static void HandleMessage(const json_t* methodName, const json_t* methodParams);

  // The entry for incoming message texts, safe on any thread: parses the text and hands
  // its members to HandleMessage; text that is not JSON is reported on standard error.
  static void ReceiveMessage(const std::string& text);
};
