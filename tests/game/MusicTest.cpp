// The sound manager: the music switch as read at construction, music and effects.
#include <gtest/gtest.h>

#include "core/Music.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::TestEngine;

namespace {

TEST(Music, TheStoredSwitchSetsTheVolumeAndGatesOnlyTheMusic) {
  struct Case {
    const char* what;
    bool write;
    bool soundState;
    std::vector<std::string> expected;
  };
  // A switch never written has to behave like one stored as off: volume 0 and no music line, while
  // both effects still sound.
  const std::vector<Case> cases = {
      {"never written: off",
       false,
       false,
       {"volume 0", "sound click.mp3", "sound loop.mp3 loop", "stopSounds"}},
      {"off", true, false, {"volume 0", "sound click.mp3", "sound loop.mp3 loop", "stopSounds"}},
      {"on",
       true,
       true,
       {"volume 1", "music bg.mp3 loop", "sound click.mp3", "sound loop.mp3 loop", "stopSounds"}},
  };
  for (const Case& c : cases) {
    TestEngine engine;
    // Has to precede the construction of Music, which reads the switch there; writing it
    // afterwards would not test the stored value.
    if (c.write) engine->settings().setBool("soundState", c.soundState);
    engine->settings().setBool("effectState", false);  // effects play whatever it says
    Music music;
    music.playbackGroundMusic("bg.mp3");
    music.playEffect("click.mp3", false);
    music.playEffect("loop.mp3", true);
    music.stopAllEffect();
    EXPECT_EQ(briefLines(engine.events(), {"music", "volume", "sound", "stopSounds"}), c.expected)
        << c.what;
  }
}

TEST(Music, VolumeIsSetAsGiven) {
  TestEngine engine;
  Music music;
  // The switch was never written here, so the volume started at 0. Setting it still takes effect,
  // which shows that the switch does not block this call.
  music.setbackGroundMusicVolume(0.25);
  EXPECT_DOUBLE_EQ(engine->audio().musicVolume(), 0.25);
}

}  // namespace
