// Interstitial requests.
#include "core/loadAd.hpp"

#include "bridge/SendMessageWithParams.hpp"

// Both arguments are dropped; showAd() sends the host one message with fixed parameters.
void loadAd::loadInterAd(engine::Node*, engine::Node*) {
  showAd();
}

void loadAd::showAd() {
  SendMessageWithParams("loadAdMobInterstitial",
                        BridgeValue::Dictionary{{"bundleid", "loadADMob"}});
}
