// Banner placement.
#include "core/loadBanner.hpp"

#include <algorithm>

#include "app/SettingsKeys.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"

void loadBanner::setSceneScale(engine::Layer* layer) {
  engine::Engine& engine = engine::Engine::current();
  engine::Settings& settings = engine.settings();
  if (settings.getBool(kScaleY, false)) {
    SendMessageWithParams("showAd");
    // The banner's height is in device pixels, so it is compared with the design height as
    // stretched onto the device, which under exact fit is the frame's height.
    const engine::Screen& screen = engine.screen();
    const int deviceHeight = static_cast<int>(screen.scaleY() * screen.designSize().height);
    // The host's figure is held to the screen: beyond it the scale would turn negative and
    // drawing would ask for pictures of any size.
    const double bannerHeight = static_cast<double>(
        std::clamp<std::int64_t>(settings.getInt(kAdData, 0), 0, std::max(deviceHeight, 0)));
    const double scale = deviceHeight > 0 ? 1 - bannerHeight / deviceHeight : 1;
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
