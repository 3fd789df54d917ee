// Touch routing: priorities, claims and swallowing; keys; removing listeners.
#include <gtest/gtest.h>

#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Two layers in a running scene, one above the other, get listeners that write down each call they
// receive. Tests compare the whole list, so a call too many or out of order fails as surely as a
// missing one. A listener claims a touch by returning true from its down handler; the last
// argument of addTouchListener says whether a claimed touch is kept from those below. Keys go by a
// number given to each listener instead of by the scene.
struct Routing : ::testing::Test {
  TestEngine engine;
  Ref<Scene> scene = Scene::create();
  Ref<Layer> below = Layer::create();
  Ref<Layer> above = Layer::create();
  std::vector<std::string> heard;

  void SetUp() override {
    scene->addChild(below, 0);
    scene->addChild(above, 1);
    engine->stage().runFirst(scene);
  }

  // Only the answer to down depends on claim; the other three record whatever reaches them. The
  // name is captured by copy because the handlers outlive this call.
  TouchHandlers recorder(const std::string& who, bool claim) {
    TouchHandlers h;
    h.down = [this, who, claim](const Touch&) {
      heard.push_back(who + ":down");
      return claim;
    };
    h.move = [this, who](const Touch&) { heard.push_back(who + ":move"); };
    h.up = [this, who](const Touch&) { heard.push_back(who + ":up"); };
    h.cancel = [this, who](const Touch&) { heard.push_back(who + ":cancel"); };
    return h;
  }
};

TEST_F(Routing, SwallowedTouchDoesNotReachTheListenerBelow) {
  // The lower layer is added first, so the upper one being asked first comes from the scene and
  // not from the order of adding.
  engine->input().addTouchListener(*below, recorder("below", true), true);
  engine->input().addTouchListener(*above, recorder("above", true), true);
  engine.tap({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"above:down", "above:up"}));
}

TEST_F(Routing, UnclaimedTouchReachesTheListenerBelow) {
  engine->input().addTouchListener(*below, recorder("below", true), true);
  // This listener is set to swallow but does not claim, so the touch passes on, and it hears no up
  // either.
  engine->input().addTouchListener(*above, recorder("above", false), true);
  engine.tap({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"above:down", "below:down", "below:up"}));
}

TEST_F(Routing, HigherGlobalZIsAskedFirst) {
  // By its place in the scene this layer would be asked second. Neither listener claims, so both
  // are heard and the order shows.
  below->setGlobalZ(10);
  engine->input().addTouchListener(*below, recorder("below", false), true);
  engine->input().addTouchListener(*above, recorder("above", false), true);
  engine.tap({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"below:down", "above:down"}));
}

TEST_F(Routing, OnlyAClaimedTouchGetsItsMoveAndUp) {
  engine->input().addTouchListener(*below, recorder("below", false), false);
  engine->input().touchDown(0, {5, 5});
  engine->input().touchMove(0, {6, 6});
  engine->input().touchCancel(0, {6, 6});
  EXPECT_EQ(heard, (std::vector<std::string>{"below:down"}));
}

TEST_F(Routing, HandlerMayRemoveEveryListener) {
  TouchHandlers h = recorder("above", true);
  h.down = [this](const Touch&) {
    heard.push_back("above:down");
    // This empties the list while the touch is still being handed round. The lower listener was
    // next in line and must not be called, although the touch was not claimed.
    engine->input().removeAll();
    return false;
  };
  engine->input().addTouchListener(*above, h, true);
  engine->input().addTouchListener(*below, recorder("below", true), true);
  engine.tap({1, 1});
  EXPECT_EQ(heard, (std::vector<std::string>{"above:down"}));
  EXPECT_EQ(engine->input().listenerCount(), 0u);
}

TEST_F(Routing, ListenerGoesAwayWithItsNode) {
  Ref<Layer> extra = Layer::create();
  scene->addChild(extra);
  engine->input().addTouchListener(*extra, recorder("extra", true), true);
  extra->removeFromParent();
  // That was the last reference here, so the node goes, and its listener with it. If the listener
  // kept its node alive, the count would stay at 1.
  extra = nullptr;
  EXPECT_EQ(engine->input().listenerCount(), 0u);
}

TEST_F(Routing, TouchLocationIsConvertedFromViewPixelsToDesignPoints) {
  engine->screen().setFrameSize({1920, 1080});
  Vec2 got;
  TouchHandlers h;
  h.down = [&](const Touch& t) {
    got = t.location;
    return true;
  };
  engine->input().addTouchListener(*above, h, true);
  // The view's top right corner. Each axis has its own scale, 1920 / 960 = 2 and 1080 / 640 =
  // 1.6875, and y is turned over: the view counts down from the top, the design up from the
  // bottom.
  engine->input().touchDown(0, {1920, 0});
  EXPECT_NEAR(got.x, 960, 1e-9);
  EXPECT_NEAR(got.y, 640, 1e-9);
}

TEST_F(Routing, KeysReachFixedPriorityListenersInOrder) {
  std::vector<std::string> keys;
  engine->input().addKeyListener(
      3, {nullptr, [&](Key k) { keys.push_back(k == Key::Back ? "3back" : "3other"); }});
  // Added second but heard first, since lower numbers go first. It does not use the key up: the
  // listener at 3 still hears it.
  engine->input().addKeyListener(1, {nullptr, [&](Key) { keys.push_back("1"); }});
  // The escape key arrives as Key::Back. The handlers left null above are not needed for a
  // release.
  engine->input().keyReleased(kEscape);
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "3back"}));
}

}  // namespace
