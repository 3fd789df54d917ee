// Outgoing bridge messages: the exact text handed to the host for each kind of parameter.
#include <gtest/gtest.h>

#include "bridge/SendMessageWithParams.hpp"
#include "support/TestEngine.hpp"

using testing_support::TestEngine;
using Dictionary = BridgeValue::Dictionary;
using Array = BridgeValue::Array;

namespace {

// Keeps sending order and gives an empty list when nothing went out, which is how the cases for
// refused messages are written.
std::vector<std::string> sent(TestEngine& engine) {
  std::vector<std::string> texts;
  for (const auto& event : engine.events("bridge")) texts.push_back(event.text("msg"));
  return texts;
}

// The what text is printed only when a case fails. In params, {} is a BridgeValue that holds no
// value.
struct OutgoingCase {
  const char* what;
  std::string name;
  BridgeValue params;
  std::vector<std::string> expected;
};

TEST(BridgeOutgoing, MessagesAreCompactAsciiJsonWithOnlyTheValuesTheBridgeCarries) {
  const std::vector<OutgoingCase> cases = {
      {"no parameters", "hideAd", {}, {R"({"calling_method_name":"hideAd"})"}},
      {"empty name", "", Dictionary{{"bundleid", "loadADMob"}}, {}},
      {"one string parameter",
       "loadAdMobInterstitial",
       Dictionary{{"bundleid", "loadADMob"}},
       {R"({"calling_method_name":"loadAdMobInterstitial",)"
        R"("calling_method_params":{"bundleid":"loadADMob"}})"}},
      {"a number is left out",
       "savePhoto",
       Dictionary{{"count", {}}, {"file", "a.png"}},
       {R"({"calling_method_name":"savePhoto","calling_method_params":{"file":"a.png"}})"}},
      {"only numbers give an empty object",
       "savePhoto",
       Dictionary{{"a", {}}, {"b", {}}},
       {R"({"calling_method_name":"savePhoto","calling_method_params":{}})"}},
      {"parameters that are no value are left out",
       "showAd",
       BridgeValue{},
       {R"({"calling_method_name":"showAd"})"}},
      {"arrays and dictionaries all the way down",
       "m",
       Dictionary{{"list", Array{"x", {}, Dictionary{{"y", Array{"z"}}}}}},
       {R"({"calling_method_name":"m","calling_method_params":{"list":["x",{"y":["z"]}]}})"}},
      {"non-ASCII is escaped",
       "m",
       Dictionary{{"name", "Cr\xc3\xa8me \xf0\x9f\x8d\xb0"}},
       {R"({"calling_method_name":"m","calling_method_params":{"name":"Cr\u00E8me \uD83C\uDF70"}})"}},
      {"a string that is not UTF-8 is left out",
       "m",
       Dictionary{{"bad", "\xff"}},
       {R"({"calling_method_name":"m","calling_method_params":{}})"}},
      {"a name that is not UTF-8 sends nothing", "\xff", {}, {}},
  };
  // Each case runs in its own engine, so the list holds that case's messages alone; comparing it
  // whole also catches a message sent twice or one that should have been held back.
  for (const OutgoingCase& c : cases) {
    TestEngine engine;
    SendMessageWithParams(c.name, c.params);
    EXPECT_EQ(sent(engine), c.expected) << c.what;
  }
}

}  // namespace
