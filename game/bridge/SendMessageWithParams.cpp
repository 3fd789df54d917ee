// Outgoing bridge messages.
#include "bridge/SendMessageWithParams.hpp"

#include <cstdlib>
#include <memory>

#include "bridge/NDKHelper.hpp"
#include "engine/basics/JsonRef.hpp"
#include "engine/context/Engine.hpp"

// Wraps a method name and its optional parameters in one JSON object and passes the text to the
// host, dropping the message when the name is empty or not valid UTF-8.
void SendMessageWithParams(const std::string& methodName, const BridgeValue& params) {
  if (methodName.empty()) return;
  engine::JsonRef message(json_object());
  if (json_object_set_new(message.get(), "calling_method_name",
                          json_stringn(methodName.data(), methodName.size())) != 0)
    return;  // not UTF-8: the host could not read it
  // json_object_set_new takes over the reference it is given, even when it fails, so release()
  // must give it up here.
  if (engine::JsonRef converted = NDKHelper::GetJsonFromObject(params))
    json_object_set_new(message.get(), "calling_method_params", converted.release());
  const std::unique_ptr<char, decltype(&std::free)> text(
      json_dumps(message.get(), JSON_COMPACT | JSON_ENSURE_ASCII), &std::free);
  if (text) engine::Engine::current().host().send(text.get());
}
