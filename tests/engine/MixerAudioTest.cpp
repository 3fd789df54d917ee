// SDL_mixer playback on SDL's dummy sound driver: effects, music, volume, missing files.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/media/MixerAudio.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Half a second of a quiet tone, 16-bit mono PCM.
void writeWav(const std::filesystem::path& path) {
  const std::uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 40));
}

struct Mixer : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directory(assets / "sounds");
    writeWav(assets / "sounds" / "pop.wav");
    TestEngine::Options options;
    options.assets = assets;
    return options;
  }()};
  ~Mixer() override { std::filesystem::remove_all(assets); }
};

TEST_F(Mixer, LoopedEffectPlaysUntilAllEffectsStop) {
  MixerAudio audio{engine->files()};
  ASSERT_TRUE(audio.open());
  audio.playEffect("sounds/pop.wav", true, 1.0, -0.5, 0.5);
  audio.playEffect("sounds/pop.wav", false, 1.0, 0.0, 1.0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, MusicLoopsWithItsVolume) {
  MixerAudio audio{engine->files()};
  ASSERT_TRUE(audio.open());
  audio.setMusicVolume(0.0);
  audio.playMusic("sounds/pop.wav", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);  // muted music keeps playing, silently
  audio.setMusicVolume(0.5);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

TEST_F(Mixer, MissingFileIsSilentAndLoggedOnce) {
  engine->files().addSearchFolder("sounds");
  MixerAudio audio{engine->files()};
  ASSERT_TRUE(audio.open());
  audio.playEffect("sounds/none.mp3", false, 1, 0, 1);
  audio.playEffect("sounds/none.mp3", true, 1, 0, 1);
  audio.playMusic("sounds/none.mp3", true);
  audio.playEffect("pop.wav", false, 1, 0, 1);  // found through the search folder
  EXPECT_EQ(Mix_Playing(-1), 1);
  const auto logs = engine.events("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].text("text"), "audio: no sound file 'sounds/none.mp3'");
}

// Decoded ahead on the thread, or by their first play when it comes first, effects play; the faults
// of files decoded ahead are said at their first play, once, as without the decoding ahead.
TEST_F(Mixer, EffectsDecodedAheadOnTheirThreadPlayAndTheirFaultsAreSaidWhenPlayed) {
  std::ofstream(assets / "sounds" / "bad.mp3") << "not a sound";
  std::filesystem::copy_file(std::filesystem::path(PANFABLE_ASSETS_DIR) / "sounds/selection.mp3",
                             assets / "sounds" / "game.mp3");
  {
    // Gone with its decoding under way: what was decoded is freed, the rest never decoded.
    MixerAudio gone{engine->files()};
    gone.decodeAhead({"sounds/game.mp3", "sounds/pop.wav"});
  }
  MixerAudio audio{engine->files()};
  ASSERT_TRUE(audio.open());
  audio.decodeAhead({"sounds/pop.wav", "sounds/game.mp3", "sounds/none.mp3", "sounds/bad.mp3"});
  EXPECT_TRUE(engine.events("log").empty());
  audio.playEffect("sounds/pop.wav", false, 1, 0, 1);
  audio.playEffect("sounds/game.mp3", false, 1, 0, 1);
  EXPECT_EQ(Mix_Playing(-1), 2);
  for (int twice = 0; twice < 2; ++twice) {
    audio.playEffect("sounds/none.mp3", false, 1, 0, 1);
    audio.playEffect("sounds/bad.mp3", false, 1, 0, 1);
  }
  EXPECT_EQ(Mix_Playing(-1), 2);
  const auto logs = engine.events("log");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].text("text"), "audio: no sound file 'sounds/none.mp3'");
  EXPECT_TRUE(logs[1].text("text").starts_with("audio: cannot play 'sounds/bad.mp3': "))
      << logs[1].text("text");
}

}  // namespace
