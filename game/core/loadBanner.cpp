// Banner placement.
#include "core/loadBanner.hpp"

#include "app/SettingsKeys.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

void loadBanner::setSceneScale(engine::Layer* layer) {
  engine::Engine& engine = engine::Engine::current();
  engine::Settings& settings = engine.settings();
  if (settings.getBool(kScaleY, false)) {
    SendMessageWithParams("showAd");
    // The banner's height is in device pixels, so it is compared with the design height as
    // stretched onto the device, which under exact fit is the frame's height.
    const engine::Screen& screen = engine.screen();
    const int deviceHeight = static_cast<int>(screen.scaleY() * screen.designSize().height);
    const double bannerHeight = static_cast<double>(settings.getInt(kAdData, 0));
    const double scale = 1 - bannerHeight / deviceHeight;
    engine::logFormat("ad size form java %f", bannerHeight);
    engine::logFormat("device scene height %d", deviceHeight);
    engine::logFormat("scale of scene %f", scale);
    if (layer == nullptr) return;
    layer->setAnchor({0, 0});
    layer->setScaleY(scale);
  } else if (settings.getBool(kBannerAllowed, false)) {
    setScale();
  }
}

void loadBanner::setScale() {
  SendMessageWithParams("loadAdMobBanner", BridgeValue::Dictionary{{"bundleid", "loadADMob"}});
}
