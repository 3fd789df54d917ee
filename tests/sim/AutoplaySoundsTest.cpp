// Every sound the autoplay plays is in the asset pack and decodes through SDL_mixer on SDL's
// dummy sound driver: the effects as chunks, the music as music, each with its length. The
// decoration's random sounds, of which one play-through meets only a few, and the rest of the
// pack likewise.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "cooking/DecorationBoard.hpp"
#include "platform/sim/Autoplay.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"

using testing_support::SimRun;

namespace {

// The longest effect (a spoken line) and the shortest music loop the game may ship.
constexpr double kLongestEffectSeconds = 3.0;
constexpr double kShortestMusicSeconds = 20.0;

class Decoder {
 public:
  Decoder() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  ~Decoder() {
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool open() const { return open_; }

  // The effect's length in seconds, or nothing when it does not decode.
  std::optional<double> effectSeconds(const std::filesystem::path& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return std::nullopt;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const double frames = chunk->alen / (SDL_AUDIO_BITSIZE(format) / 8.0 * channels);
    Mix_FreeChunk(chunk);
    return frames / rate;
  }

  // The music's length in seconds, or nothing when it does not load as MP3 music.
  std::optional<double> musicSeconds(const std::filesystem::path& path) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) return std::nullopt;
    const bool mp3 = Mix_GetMusicType(music) == MUS_MP3;
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (!mp3) return std::nullopt;
    return seconds;
  }

 private:
  bool open_ = false;
};

void expectEffectsDecode(const engine::Files& files, const std::set<std::string>& effects,
                         std::ostream& lengths) {
  Decoder decoder;
  ASSERT_TRUE(decoder.open()) << Mix_GetError();
  for (const std::string& file : effects) {
    const auto path = files.resolve(file);
    if (!path) {
      ADD_FAILURE() << file << " is not in the asset pack";
      continue;
    }
    const auto seconds = decoder.effectSeconds(*path);
    if (!seconds) {
      ADD_FAILURE() << file << " does not decode: " << Mix_GetError();
      continue;
    }
    EXPECT_GT(*seconds, 0.05) << file;
    EXPECT_LT(*seconds, kLongestEffectSeconds) << file;
    lengths << std::fixed << std::setprecision(3) << *seconds << " s  " << file << "\n";
  }
}

TEST(AutoplaySounds, EverySoundPlayedExistsAndDecodesThroughTheMixer) {
  SimRun run;
  std::ostringstream err;
  ASSERT_EQ(sim::Autoplay(run.session(), err).run(), 0) << err.str();
  std::set<std::string> effects, music;
  for (const engine::TraceEvent& event : run.events()) {
    if (event.kind == "sound") effects.insert(event.text("file"));
    if (event.kind == "music") music.insert(event.text("file"));
  }
  EXPECT_EQ(music, std::set<std::string>{"sounds/bg.mp3"});
  // Every dish's own sounds, the menus', the popups' and the voice lines.
  EXPECT_GE(effects.size(), 50u);

  std::ostringstream lengths;
  expectEffectsDecode(run.engine().files(), effects, lengths);
  Decoder decoder;
  ASSERT_TRUE(decoder.open()) << Mix_GetError();
  for (const std::string& file : music) {
    const auto path = run.engine().files().resolve(file);
    ASSERT_TRUE(path) << file << " is not in the asset pack";
    const auto seconds = decoder.musicSeconds(*path);
    ASSERT_TRUE(seconds) << file << " does not load as MP3 music: " << Mix_GetError();
    EXPECT_GE(*seconds, kShortestMusicSeconds) << file;
    lengths << std::fixed << std::setprecision(3) << *seconds << " s  " << file << " (music)\n";
  }
  std::cout << lengths.str();
}

TEST(AutoplaySounds, EveryRandomDecorationSoundExistsAndDecodes) {
  testing_support::TestEngine engine;
  std::set<std::string> effects;
  for (int draw = 0; draw < 2000; ++draw)
    for (const std::string& file : cooking::DecorationBoard::randomSounds()) effects.insert(file);
  EXPECT_EQ(effects.size(), 7u + 17u);  // seven placing sounds, seventeen words of praise
  std::ostringstream lengths;
  expectEffectsDecode(engine->files(), effects, lengths);
}

// The welcome, which the autoplay taps past, and every other file of the pack.
TEST(AutoplaySounds, EveryEffectOfThePackDecodes) {
  testing_support::TestEngine engine;
  const std::filesystem::path folder = std::filesystem::path(PANFABLE_ASSETS_DIR) / "sounds";
  std::set<std::string> effects;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "bg.mp3")
      effects.insert("sounds/" + entry.path().lexically_relative(folder).generic_string());
  EXPECT_TRUE(effects.count("sounds/welcome.mp3"));
  std::ostringstream lengths;
  expectEffectsDecode(engine->files(), effects, lengths);
}

}  // namespace
