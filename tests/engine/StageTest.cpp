// Scene changes: the fade's lifecycle calls and times, quick successive changes, release.
#include <gtest/gtest.h>

#include "engine/motion/Actions.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Call {
  std::string who;
  std::string what;
  Seconds t;
};

// A layer that logs its lifecycle calls with the stage's time. It keeps only a reference to the
// log, and needs a current engine whenever it is called, even during shutdown.
class Probe : public Layer {
 public:
  Probe(std::string who, std::vector<Call>& log) : who_(std::move(who)), log_(log) {}
  static Ref<Scene> scene(const std::string& who, std::vector<Call>& log) {
    Ref<Probe> layer = makeRef<Probe>(who, log);
    layer->init();
    return Scene::holding(layer);
  }

 protected:
  void onEnterStage() override { record("enter"); }
  void onTransitionFinished() override { record("ready"); }
  void onLeaveStage() override { record("leave"); }

 private:
  void record(const char* what) { log_.push_back({who_, what, Engine::current().stage().now()}); }
  std::string who_;
  std::vector<Call>& log_;
};

TEST(Stage, FadeMakesItsLifecycleCallsInOrderAtZeroAndHalfASecond) {
  std::vector<Call> log;  // outlives the engine, whose shutdown still records
  TestEngine engine;
  engine->stage().runFirst(Probe::scene("a", log));
  engine.run(1);
  // Drops the first scene's own enter and ready, so the indices below count from the change to b.
  log.clear();
  const Seconds start = engine->stage().now();
  engine->stage().replace(Probe::scene("b", log));
  engine.run(1);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].who + log[0].what, "benter");
  EXPECT_NEAR(log[0].t - start, 0, 1e-9);
  EXPECT_EQ(log[1].who + log[1].what, "aleave");
  // The old scene leaves and the new one is ready at the same moment, half a second in; only their
  // order in the log tells them apart.
  EXPECT_NEAR(log[1].t - start, 0.5, 1e-9);
  EXPECT_EQ(log[2].who + log[2].what, "bready");
  EXPECT_NEAR(log[2].t - start, 0.5, 1e-9);

  const auto scenes = engine.events("scene");
  const auto ready = engine.events("ready");
  // Unlike the log, the trace was not cleared: index 0 is a's start and index 1 the change to b.
  ASSERT_EQ(ready.size(), 2u);
  EXPECT_NEAR(ready[1].t - scenes[1].t, 0.5, 1e-9);
}

TEST(Stage, FirstSceneIsReadyAtOnce) {
  std::vector<Call> log;  // outlives the engine, whose shutdown still records
  TestEngine engine;
  engine->stage().runFirst(Probe::scene("a", log));
  // No frame has run yet, so both calls come from within runFirst.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].what, "ready");
  EXPECT_EQ(engine.events("scene").front().text("name"), "(anonymous namespace)::Probe");
}

TEST(Stage, SecondChangeDuringAFadeStartsFromTheSceneRunningThen) {
  std::vector<Call> log;  // outlives the engine, whose shutdown still records
  TestEngine engine;
  engine->stage().runFirst(Probe::scene("a", log));
  engine->stage().replace(Probe::scene("b", log));
  // Less than the fade's half second, so b is still fading in when c is asked for.
  engine.run(0.2);
  engine->stage().replace(Probe::scene("c", log));
  engine.run(1);
  std::vector<std::string> order;
  for (const Call& c : log) order.push_back(c.who + c.what);
  // b enters and leaves but is never ready, and a has left before c enters: each scene that
  // entered leaves once, even when its fade is cut short.
  EXPECT_EQ(order, (std::vector<std::string>{"aenter", "aready", "benter", "aleave", "center",
                                             "bleave", "cready"}));
  // Only the probe layer is left under the scene; nothing from either fade stays behind.
  EXPECT_EQ(engine->stage().runningScene()->children().size(), 1u);
}

TEST(Stage, InputIsClosedDuringAFade) {
  std::vector<Call> log;  // outlives the engine, whose shutdown still records
  TestEngine engine;
  engine->stage().runFirst(Probe::scene("a", log));
  engine->stage().replace(Probe::scene("b", log));
  EXPECT_FALSE(engine->input().enabled());
  // Exactly the length of the fade, so input has to open in the frame that ends it.
  engine.run(0.5);
  EXPECT_TRUE(engine->input().enabled());
}

TEST(Stage, TenThousandSceneChangesLeaveNoNodeAlive) {
  TestEngine engine;
  {
    // Scenes that point at each other through callbacks, as the game's navigation does.
    for (int i = 0; i < 10000; ++i) {
      Ref<Scene> scene = Scene::create();
      Ref<Layer> layer = Layer::create();
      for (int k = 0; k < 3; ++k) layer->addChild(Node::create(), k);
      // An action that never ends by itself, so the layer is still running it when its scene is
      // replaced.
      layer->runAction(forever(sequence({wait(0.1), call([] {})})));
      scene->addChild(layer);
      engine->stage().replace(scene);
      // Every hundredth change gets 0.6 seconds, enough to finish a half-second fade; the others
      // get one frame, so most fades are interrupted by the next change. Both ways of ending have
      // to release the old scene.
      engine.run(i % 100 == 0 ? 0.6 : kFrameSeconds);
    }
    engine.run(1);
  }
  // The last scene is still running and would count as alive; the engine itself has to stay, as
  // its stats are read next.
  engine->stage().shutDown();
  EXPECT_EQ(engine->stats().liveNodes(), 0);
}

TEST(Stage, BackgroundStopsFramesButNotTheClock) {
  TestEngine engine;
  Ref<Scene> scene = Scene::create();
  int ticks = 0;
  // Waits one frame's length between ticks, so the count shows whether frames are stepping the
  // scene.
  scene->runAction(forever(sequence({wait(kFrameSeconds), call([&] { ++ticks; })})));
  engine->stage().runFirst(scene);
  engine->stage().pause();
  engine.run(1);
  EXPECT_EQ(ticks, 0);
  // The paused second still passed in full on the stage's clock, though no action was stepped.
  EXPECT_NEAR(engine->stage().now(), 1.0, 1e-9);
  engine->stage().resume();
  engine.run(1);
  // A loose lower bound that shows the action running again, not an exact count of frames.
  EXPECT_GT(ticks, 20);
}

}  // namespace
