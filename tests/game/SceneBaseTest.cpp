// The scene base chain: banner scaling, interstitial requests, the touch gate, scene changes
// and the repeating motions.
#include <gtest/gtest.h>

#include "bridge/NDKHelper.hpp"
#include "core/loadAd.hpp"
#include "engine/motion/Actions.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::TestEngine;

namespace {

// The frame is the screen's size in pixels, while scenes are laid out 640 points high. Varying it
// changes the pixels per point without touching the layout.
TestEngine::Options withFrame(engine::Size frame) {
  TestEngine::Options options;
  options.frame = frame;
  return options;
}

// Adds only a create() to loadAd, so the tests drive the base class itself. Making one already
// writes touchState true, which is why most tests clear the events after creating their layer.
class Probe : public loadAd {
 public:
  static engine::Ref<Probe> create() { return engine::createInitialised<Probe>(); }
};

// One row sets three stored values and a screen, then names the vertical scale and the bridge
// messages that a single setSceneScale call must give.
struct BannerCase {
  const char* what;
  bool scaleY;
  bool bannerAllowed;
  int adData;
  engine::Size frame;
  double expectedScale;  // with the anchor moved to the bottom-left corner; 0: untouched
  std::vector<std::string> sent;
};

// The scale is the share of the screen the banner leaves: 100 of 1000 pixels gives 1 - 100 / 1000
// = 0.9. It applies only when the stored scaleY is true; adData alone changes nothing, as the
// first two rows show with 100 stored.
TEST(Banner, SceneScaleFollowsTheBannerStateAndTheDeviceHeight) {
  const std::string showAd = R"(bridge {"calling_method_name":"showAd"})";
  const std::string loadBanner =
      R"(bridge {"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})";
  // A known height takes precedence over permission: with both set, showAd goes out and
  // loadAdMobBanner does not. On the 1440 pixel screen the banner's 144 are already pixels, so the
  // result is 1 - 144 / 1440 = 0.9; multiplying by the screen's 2.25 pixels per point as well
  // would give 0.775.
  const std::vector<BannerCase> cases = {
      {"nothing known, nothing allowed", false, false, 100, {960, 640}, 0, {}},
      {"allowed, height unknown", false, true, 100, {960, 640}, 0, {loadBanner}},
      {"height known", true, false, 100, {1500, 1000}, 0.9, {showAd}},
      {"height known, banners allowed", true, true, 100, {1500, 1000}, 0.9, {showAd}},
      {"height zero", true, false, 0, {960, 640}, 1.0, {showAd}},
      {"tall screen counts the stretch once", true, false, 144, {2160, 1440}, 0.9, {showAd}},
  };
  for (const BannerCase& c : cases) {
    TestEngine engine(withFrame(c.frame));
    engine->settings().setBool("scaleY", c.scaleY);
    engine->settings().setBool("bannerAllowed", c.bannerAllowed);
    engine->settings().setInt("adData", c.adData);
    engine::Ref<Probe> layer = Probe::create();
    // Whatever the settings and the new layer logged is dropped here, so the comparison sees the
    // messages of setSceneScale alone.
    engine.clearEvents();
    layer->setSceneScale(layer.get());
    EXPECT_EQ(briefLines(engine.events(), {"bridge"}), c.sent) << c.what;
    if (c.expectedScale == 0) {
      EXPECT_EQ(layer->anchor(), (engine::Vec2{0.5, 0.5})) << c.what;
      EXPECT_EQ(layer->scaleY(), 1.0) << c.what;
    } else {
      // Scaling about the bottom-left corner keeps the bottom edge in place, so all the freed room
      // appears at the top. About the centre it would be split between top and bottom.
      EXPECT_EQ(layer->anchor(), (engine::Vec2{0, 0})) << c.what;
      EXPECT_NEAR(layer->scaleY(), c.expectedScale, 1e-12) << c.what;
    }
    EXPECT_EQ(layer->scaleX(), 1.0) << c.what;
  }
}

// The log text is compared exactly: the banner height is printed with six decimals and the screen
// height as a whole number.
TEST(Banner, ScalingLogsTheHeightsAndTheScale) {
  TestEngine engine(withFrame({1500, 1000}));
  engine->settings().setBool("scaleY", true);
  engine->settings().setInt("adData", 100);
  engine::Ref<Probe> layer = Probe::create();
  engine.clearEvents();
  layer->setSceneScale(layer.get());
  EXPECT_EQ(
      briefLines(engine.events(), {"log"}),
      (std::vector<std::string>{"log ad size form java 100.000000", "log device scene height 1000",
                                "log scale of scene 0.900000"}));
}

// With 90 of 1080 pixels taken, the scale is 11/12 and the layer's top drops from 640 to about
// 586.67 points. The 53.33 points freed, at 1080 / 640 = 1.6875 pixels each, are the banner's 90
// pixels again.
TEST(Banner, TheFreedStripIsTheBannersHeightAtTheTopOfTheScreen) {
  TestEngine engine(withFrame({1920, 1080}));
  engine->settings().setBool("scaleY", true);
  engine->settings().setInt("adData", 90);
  engine::Ref<Probe> layer = Probe::create();
  layer->setSceneScale(layer.get());
  const engine::Vec2 topLeft = layer->toWorldSpace({0, 640});
  const engine::Vec2 bottomLeft = layer->toWorldSpace({0, 0});
  EXPECT_NEAR(bottomLeft.y, 0, 1e-9);
  const double freedPixels = (640 - topLeft.y) * engine->screen().scaleY();
  EXPECT_NEAR(freedPixels, 90, 1e-9);
}

// Whatever height the host reports, the scene keeps a scale between 0 and 1.
TEST(Banner, TheHostsHeightIsHeldToTheScreen) {
  // A banner as tall as the screen or taller gives 0, and a negative height gives 1, so neither
  // end turns the scene over or enlarges it. The two extreme values are the limits of a 32-bit
  // integer. No setting is written here: the host's message alone has to make the height known.
  const std::vector<std::pair<std::string, double>> cases = {
      {"2147483647", 0.0}, {"1000", 0.0}, {"-2147483648", 1.0}, {"-100", 1.0}, {"100", 0.9}};
  for (const auto& [height, expected] : cases) {
    TestEngine engine(withFrame({1500, 1000}));
    NDKHelper::ReceiveMessage(R"({"calling_method_name":"returnFromBanner",)"
                              R"("calling_method_params":{"bundleid":")" +
                              height + R"("}})");
    engine::Ref<Probe> layer = Probe::create();
    layer->setSceneScale(layer.get());
    EXPECT_NEAR(layer->scaleY(), expected, 1e-12) << height;
  }
}

// Both entry points lead to the same request, and the second is sent although the first has just
// gone out. Neither call waits for an answer or merges repeats.
TEST(Interstitial, EveryRequestSendsItsOwnMessage) {
  TestEngine engine;
  engine::Ref<Probe> layer = Probe::create();
  engine.clearEvents();
  layer->loadInterAd(layer.get(), nullptr);
  layer->showAd();
  const std::string request =
      R"(bridge {"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})";
  EXPECT_EQ(briefLines(engine.events(), {"bridge"}), (std::vector<std::string>{request, request}));
}

// The gate is one stored setting shared by all scene objects, not a field of each. Creating the
// second layer therefore opens the gate that the first had closed, and the five writes are create,
// disable, create, disable, enable.
TEST(TouchGate, EveryNewSceneObjectOpensTheGateAgain) {
  TestEngine engine;
  engine::Ref<Probe> first = Probe::create();
  first->disableSceneTouch();
  EXPECT_FALSE(first->isSceneTouchEnable());
  engine::Ref<Probe> second = Probe::create();
  EXPECT_TRUE(first->isSceneTouchEnable());
  second->disableSceneTouch();
  second->enableSceneTouch();
  EXPECT_TRUE(second->isSceneTouchEnable());
  EXPECT_EQ(briefLines(engine.events(), {"set"}),
            (std::vector<std::string>{"set touchState true", "set touchState false",
                                      "set touchState true", "set touchState false",
                                      "set touchState true"}));
}

// The second call comes 0.1 s into a fade of 0.5 s. The scene being faded in is replaced before it
// reports ready, so only the last scene does, 0.5 s after its own start. The local reference keeps
// the first layer usable after its scene has gone.
TEST(SceneChange, RunSceneFadesAndASecondCallStartsFromTheSceneRunningThen) {
  TestEngine engine;
  engine::Ref<Probe> first = Probe::create();
  engine->stage().runFirst(engine::Scene::holding(first));
  engine.clearEvents();
  first->runScene(engine::Scene::holding(Probe::create()));
  engine.run(0.1);
  first->runScene(engine::Scene::holding(engine::Layer::create()));
  engine.run(1);
  EXPECT_EQ(briefLines(engine.events(), {"scene", "ready"}),
            (std::vector<std::string>{"scene (anonymous namespace)::Probe", "scene engine::Layer",
                                      "ready engine::Layer"}));
  const auto ready = engine.events("ready");
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_NEAR(ready[0].t - engine.events("scene")[1].t, 0.5, 1e-9);
}

// The time counts from the start of the shake, not from the sample before.
struct ShakeSample {
  engine::Seconds at;
  double x;
};

TEST(Shake, MovesThereAndBackEveryCycleForever) {
  TestEngine engine;
  engine::Ref<Probe> layer = Probe::create();
  engine->stage().runFirst(engine::Scene::holding(layer));
  engine::Ref<engine::Node> plain = engine::Node::create();
  engine::Ref<engine::Node> eased = engine::Node::create();
  plain->setPosition({100, 50});
  eased->setPosition({100, 50});
  layer->addChild(plain);
  layer->addChild(eased);
  layer->shakeNode(plain.get(), 5, 0, 0.5);
  layer->shakeNodeEase(eased.get(), 5, 0, 0.5);
  const engine::Seconds start = engine->stage().now();
  // Linear there and back, over and over, sampled at whole frames.
  for (const ShakeSample& s : std::vector<ShakeSample>{
           {0.2, 102}, {0.5, 105}, {0.8, 102}, {1.0, 100}, {10.5, 105}, {60.0, 100}}) {
    // Runs only the time still lacking to the sample, for example 0.3 s from 0.2 to 0.5, so
    // rounding does not add up from one sample to the next.
    engine.run(start + s.at - engine->stage().now());
    EXPECT_NEAR(plain->position().x, s.x, 1e-6) << s.at;
    EXPECT_NEAR(plain->position().y, 50, 1e-9);
  }
  EXPECT_NEAR(eased->position().x, 100, 1e-6);  // whole cycles end where they started
}

// One leg lasts 1.5 s. After 0.3 s a linear motion would have reached 10 * 0.3 / 1.5 = 2, so
// staying below 0.5 proves the slow start.
TEST(Shake, EasedCycleIsSlowAtItsEndsAndFastInItsMiddle) {
  TestEngine engine;
  engine::Ref<Probe> layer = Probe::create();
  engine->stage().runFirst(engine::Scene::holding(layer));
  engine::Ref<engine::Node> node = engine::Node::create();
  layer->addChild(node);
  layer->shakeNodeEase(node.get(), 10, 0, 1.5);
  engine.run(0.3);  // a tenth of the cycle
  EXPECT_LT(node->position().x, 0.5);
  engine.run(1.2);  // half the cycle: the far end
  EXPECT_NEAR(node->position().x, 10, 1e-6);
  engine.run(1.5);  // the whole cycle
  EXPECT_NEAR(node->position().x, 0, 1e-6);
}

}  // namespace
