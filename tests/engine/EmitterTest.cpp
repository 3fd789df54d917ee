// Particle emitters: definition files, restart and stop, and the dots they give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Emitter.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Each test gets its own engine reading the test data folder, creates emitters by path and steps
// the stage frame by frame. It then looks at the emitter's dots or at the events the engine
// recorded. No emitter is put in a scene, so advancing the stage is all that moves the dots on.
// The last test needs no engine: it parses the particle files under the assets folder straight
// from disk.
struct Emitters : ::testing::Test {
  TestEngine engine{[] {
    TestEngine::Options options;
    options.assets = PANFABLE_TEST_DATA_DIR;
    return options;
  }()};
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->stage().advanceFrame();
  }
};

TEST_F(Emitters, MissingFileGivesTheDefaultLookAndOneLogLine) {
  Ref<Emitter> emitter = Emitter::create("particles/none.plist");
  ASSERT_TRUE(emitter);
  EXPECT_EQ(emitter->look().rate, ParticleLook{}.rate);
  const auto logs = engine.events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].text("text"),
            "particles particles/none.plist: no such file; using the default look");
  // No restart() comes first: a newly created emitter already emits.
  frames(10);
  EXPECT_FALSE(emitter->particles().empty());
}

TEST_F(Emitters, MalformedFileNamesTheFault) {
  std::string error;
  EXPECT_FALSE(ParticleLook::parse("{\"rate\": -1}", error));
  EXPECT_EQ(error, "the file: 'rate' must not be negative");
  // Neither number is negative, but together they ask for about 10000 dots alive at once, and that
  // is refused. Only the refusal is checked here, not its message.
  EXPECT_FALSE(ParticleLook::parse("{\"rate\": 10000, \"lifetime\": 1}", error));
  EXPECT_FALSE(ParticleLook::parse("{\"speeed\": 1}", error));
  EXPECT_EQ(error, "the file: unknown key 'speeed'");
}

TEST_F(Emitters, RestartAndStopReachTheTraceWithTheFileAsGiven) {
  Ref<Emitter> emitter = Emitter::create("particles/sparkle.plist");
  emitter->stop();
  EXPECT_FALSE(emitter->active());
  emitter->restart();
  EXPECT_TRUE(emitter->active());
  const auto events = engine.events("particle");
  // Creating the emitter records no particle event, so the two are the stop and the restart, in
  // that order.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text("file"), "particles/sparkle.plist");
  EXPECT_EQ(events[0].text("op"), "stop");
  EXPECT_EQ(events[1].text("op"), "reset");
}

TEST_F(Emitters, DotsRiseAtTheirSpeedAndDieAfterTheirLifetimeOnceStopped) {
  // 20 a second, straight up at 100 points a second, half a second each.
  Ref<Emitter> emitter = Emitter::create("particles/sparkle.plist");
  emitter->restart();
  frames(6);  // 0.2 s: born at 0, 0.05, 0.1, 0.15, 0.2
  auto dots = emitter->particles();
  // Both ends count: 0.2 s holds four gaps of 0.05 s, so five births.
  ASSERT_EQ(dots.size(), 5u);
  // The oldest dot comes first: born at 0, it has risen 0.2 s x 100 = 20 points.
  EXPECT_NEAR(dots[0].position.y, 20, 1e-6);
  EXPECT_NEAR(dots[0].position.x, 0, 1e-6);
  EXPECT_EQ(dots[0].colour.r, 0xff);
  EXPECT_EQ(dots[0].colour.g, 0xcc);
  // Now at 1.2 s. The dot born at 0.7 has just reached its half second and is gone, leaving those
  // born from 0.75 to 1.2.
  frames(30);
  EXPECT_EQ(emitter->particles().size(), 10u);  // a steady half second's worth
  emitter->stop();
  // Stopping ends births but leaves living dots alone. The last was born at 1.2 s, so after 14
  // frames it is 0.467 s old, and the 15th brings it to 0.5.
  frames(14);
  EXPECT_FALSE(emitter->particles().empty());
  frames(1);
  EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(Emitters, SameInstantDrawsTheSameDots) {
  Ref<Emitter> a = Emitter::create("particles/none.plist");
  Ref<Emitter> b = Emitter::create("particles/none.plist");
  frames(9);
  const auto da = a->particles(), db = b->particles();
  ASSERT_EQ(da.size(), db.size());
  // Compared exactly, with no tolerance: any scatter has to be repeatable for each emitter, not
  // drawn from a sequence the two share.
  for (std::size_t i = 0; i < da.size(); ++i) EXPECT_EQ(da[i].position, db[i].position);
}

}  // namespace

namespace {

TEST(ParticleFiles, EveryBundledParticleFileReads) {
  int read = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(PANFABLE_ASSETS_DIR "/misc/particles")) {
    if (entry.path().extension() != ".plist") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_TRUE(ParticleLook::parse(text, error)) << entry.path() << ": " << error;
    ++read;
  }
  // Without this, a folder holding no particle files would pass.
  EXPECT_GT(read, 0);
}

}  // namespace
