// The bridge message that the bridge's figures and jansson's reference figures both use: the
// interstitial request with its one string parameter.
#pragma once

namespace bench {

inline constexpr const char* kReferenceMethod = "loadAdMobInterstitial";
inline constexpr const char* kReferenceParam = "bundleid";
inline constexpr const char* kReferenceValue = "loadADMob";
inline constexpr const char* kReferenceText =
    R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";

}  // namespace bench
