// Bridge conversion and incoming messages.
#include "bridge/NDKHelper.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

#include "app/SettingsKeys.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"

namespace {

// The host's video codes and the key each one marks as viewed.
constexpr std::pair<int, const char*> kVideoCodes[] = {
    {10, kVideo10Viewed}, {20, kVideo20Viewed}, {30, kVideo30Viewed}, {11, kVideo11Viewed},
    {21, kVideo21Viewed}, {31, kVideo31Viewed}, {12, kVideo12Viewed}, {22, kVideo22Viewed},
    {32, kVideo32Viewed}, {13, kVideo13Viewed}, {23, kVideo23Viewed}, {33, kVideo33Viewed},
};

// Reads a decimal the way the host's numbers have always been read (leading blanks and a
// sign, up to the first non-digit, 0 when there is no number), saturating where the C
// library's conversion would overflow.
int readCode(const char* text) {
  const long value = std::strtol(text, nullptr, 10);
  // Where long has 64 bits, 3000000000 fits it but not an int, so it becomes 2147483647. Beyond
  // the range of long, strtol itself stops at the nearest limit.
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Codes 0 and 5 set the same two keys to opposite values. A video code only sets its own key to
// true, and a code found in neither place is just logged.
void handleAdResult(int code) {
  engine::Settings& settings = engine::Engine::current().settings();
  engine::logFormat("returnFromUnity %d", code);
  if (code == 0) {
    settings.setBool(kUnityAdLoaded, true);
    settings.setInt(kInterstitialCanShow, 0);
  }
  if (code == 5) {
    settings.setBool(kUnityAdLoaded, false);
    settings.setInt(kInterstitialCanShow, 1);
  }
  engine::logFormat("returnFromUnity crash here %d", code);
  for (const auto& [videoCode, key] : kVideoCodes)
    if (code == videoCode) settings.setBool(key, true);
  engine::logFormat("returnFromUnity crashinside %d", code);
}

void handleBannerHeight(int pixels) {
  engine::Settings& settings = engine::Engine::current().settings();
  // Both keys are stored before the message goes out, so the height is in place once the flag says
  // it is known.
  settings.setInt(kAdData, pixels);
  settings.setBool(kScaleY, true);
  SendMessageWithParams("hideAd");
}

// "enabled" is "true" or "false"; anything else changes nothing.
void setParentalGate(const json_t* enabled) {
  // A missing key or a value that is not a string becomes an empty view, which matches neither
  // word and ends in the log line below.
  const std::string_view text =
      json_is_string(enabled)
          ? std::string_view(json_string_value(enabled), json_string_length(enabled))
          : std::string_view();
  if (text != "true" && text != "false") {
    engine::logText("bridge: setParentalGate wants \"enabled\" to be \"true\" or \"false\"");
    return;
  }
  engine::Engine::current().settings().setBool(kParentalGate, text == "true");
}

}  // namespace

// Works from the inside out: each container is filled with the converted results of its own
// members, and the caller owns what is returned. Null means "leave this out", so an array of a
// number and "x" becomes ["x"], with the later element moving up.
engine::JsonRef NDKHelper::GetJsonFromObject(const BridgeValue& value) {
  switch (value.kind()) {
    case BridgeValue::Kind::Dictionary: {
      engine::JsonRef object(json_object());
      for (const auto& [key, member] : value.members())
        if (engine::JsonRef converted = GetJsonFromObject(member))
          json_object_setn_new(object.get(), key.data(), key.size(), converted.release());
      return object;
    }
    case BridgeValue::Kind::Array: {
      engine::JsonRef array(json_array());
      for (const BridgeValue& element : value.elements())
        if (engine::JsonRef converted = GetJsonFromObject(element))
          json_array_append_new(array.get(), converted.release());
      return array;
    }
    case BridgeValue::Kind::String:
      // Jansson gives null for text that is not valid UTF-8, so such a string is left out like a
      // value of another kind.
      return engine::JsonRef(json_stringn(value.text().data(), value.text().size()));
    case BridgeValue::Kind::Other:
      break;
  }
  return nullptr;
}

void NDKHelper::HandleMessage(const json_t* methodName, const json_t* methodParams) {
  if (!json_is_string(methodName)) return;
  const std::string_view method(json_string_value(methodName), json_string_length(methodName));
  // Handled before the check on "bundleid", which this message does not need and which would
  // otherwise drop it.
  if (method == "setParentalGate") {
    setParentalGate(json_object_get(methodParams, "enabled"));
    return;
  }
  // The lookup gives null when the parameters are missing or not an object, and the next line then
  // ignores the message.
  const json_t* bundle = json_object_get(methodParams, "bundleid");
  if (!json_is_string(bundle)) return;
  const std::string name(json_string_value(methodName), json_string_length(methodName));
  if (name == "returnFromUnity")
    handleAdResult(readCode(json_string_value(bundle)));
  else if (name == "returnFromBanner")
    handleBannerHeight(readCode(json_string_value(bundle)));
}

void NDKHelper::ReceiveMessage(const std::string& text) {
  try {
    json_error_t error;
    // Owns the whole parsed tree. The two values passed on below are borrowed from it, so it must
    // live until HandleMessage returns. A top-level array parses too, but both lookups then give
    // null and nothing happens.
    const engine::JsonRef root(json_loadb(text.data(), text.size(), 0, &error));
    if (!root) {
      std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
      return;
    }
    HandleMessage(json_object_get(root.get(), "calling_method_name"),
                  json_object_get(root.get(), "calling_method_params"));
  } catch (const std::exception& fault) {
    // The entry is called by the host, so a standard exception ends here as a log line and does
    // not travel back into the caller.
    engine::logText(std::string("bridge: an incoming message failed: ") + fault.what());
  }
}
