// The bridge messages of the game, both ways, as the bridge's figures and jansson's reference
// figures for the same objects use them.
#pragma once

namespace bench {

// What the game sends: a method name, and for some the one parameter it ever carries.
struct OutgoingMessage {
  const char* label;
  const char* method;
  const char* bundleid;  // nullptr: the message carries no parameters
};

inline constexpr OutgoingMessage kOutgoing[] = {
    {"loadAdMobInterstitial", "loadAdMobInterstitial", "loadADMob"},
    {"loadAdMobBanner+bundleid", "loadAdMobBanner", "loadADMob"},
    {"loadAdMobBanner", "loadAdMobBanner", nullptr},
    {"showAd", "showAd", nullptr},
    {"hideAd", "hideAd", nullptr},
    {"callChartBoostInterAd", "callChartBoostInterAd", nullptr},
    {"callUnityAd10", "callUnityAd10", nullptr},
    {"savePhoto", "savePhoto", nullptr},
};

// What the host sends: each message the game acts on, and one it leaves alone.
struct IncomingMessage {
  const char* label;
  const char* text;
};

inline constexpr IncomingMessage kIncoming[] = {
    {"returnFromUnity:0",
     R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"0"}})"},
    {"returnFromUnity:5",
     R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"5"}})"},
    {"returnFromUnity:10",
     R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"10"}})"},
    {"returnFromBanner:90",
     R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"90"}})"},
    {"unhandled",
     R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})"},
};

}  // namespace bench
