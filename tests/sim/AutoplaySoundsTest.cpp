// Every sound the autoplay plays is in the asset pack and decodes through SDL_mixer on SDL's
// dummy sound driver: the effects as chunks, the music as music, each with its length. The
// decoration's random sounds, of which one play-through meets only a few, and the rest of the
// pack likewise.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "cooking/DecorationBoard.hpp"
#include "platform/runner/Autoplay.hpp"
#include "support/SimRun.hpp"
#include "support/TestEngine.hpp"

using testing_support::SimRun;

namespace {

// The longest effect (a spoken line) and the shortest music loop the game may ship.
constexpr double kLongestEffectSeconds = 3.0;
constexpr double kShortestMusicSeconds = 20.0;
constexpr int kRate = 44100;

class Decoder {
 public:
  Decoder() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
  }
  ~Decoder() {
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool open() const { return open_; }

  // The first channel of the file decoded at the mixer's rate (empty when it does not decode).
  std::vector<Sint16> samples(const std::filesystem::path& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return {};
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    std::vector<Sint16> out;
    if (format == AUDIO_S16SYS) {
      const auto* all = reinterpret_cast<const Sint16*>(chunk->abuf);
      for (Uint32 i = 0; i < chunk->alen / sizeof(Sint16); i += channels) out.push_back(all[i]);
    }
    Mix_FreeChunk(chunk);
    return out;
  }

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

double rms(const std::vector<Sint16>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i)
    sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// How far the last sample is from the first, looped, against the mean step between neighbours:
// a click at the seam is many steps.
double seamInSteps(const std::vector<Sint16>& samples) {
  double steps = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) steps += std::abs(samples[i] - samples[i - 1]);
  const double meanStep = steps / static_cast<double>(samples.size() - 1);
  return std::abs(samples.front() - samples.back()) / meanStep;
}

TEST(AutoplaySounds, EverySoundPlayedExistsAndDecodesThroughTheMixer) {
  SimRun run;
  std::ostringstream err;
  ASSERT_EQ(runner::Autoplay(run.session(), err).run(), 0) << err.str();
  std::set<std::string> effects, looped, music;
  for (const engine::TraceEvent& event : run.events()) {
    if (event.kind == "sound") effects.insert(event.text("file"));
    if (event.kind == "sound" && event.field("loop") && std::get<bool>(*event.field("loop")))
      looped.insert(event.text("file"));
    if (event.kind == "music") music.insert(event.text("file"));
  }
  EXPECT_EQ(music, std::set<std::string>{"sounds/bg.mp3"});
  // Every dish's own sounds, the menus', the popups' and the voice lines.
  EXPECT_GE(effects.size(), 50u);

  std::ostringstream lengths;
  expectEffectsDecode(run.engine().files(), effects, lengths);
  Decoder decoder;
  ASSERT_TRUE(decoder.open()) << Mix_GetError();
  // An effect the game loops runs from its end into its start without a click.
  EXPECT_GE(looped.size(), 10u);
  for (const std::string& file : looped) {
    if (const auto path = run.engine().files().resolve(file)) {
      EXPECT_LT(seamInSteps(decoder.samples(*path)), 4) << file;
    }
  }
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

// Looped, the music's last sample runs into its first as one sample into the next anywhere in
// the tune (no click), and both ends are as full as the rest (no gap, no fade).
TEST(AutoplaySounds, TheMusicLoopsWithNeitherAGapNorAClickAtItsSeam) {
  Decoder decoder;
  ASSERT_TRUE(decoder.open()) << Mix_GetError();
  const std::vector<Sint16> music =
      decoder.samples(std::filesystem::path(PANFABLE_ASSETS_DIR) / "sounds" / "bg.mp3");
  ASSERT_GE(music.size(), static_cast<std::size_t>(kShortestMusicSeconds * kRate));
  EXPECT_LT(seamInSteps(music), 4);
  const std::size_t window = kRate / 200;  // 5 ms: shorter than any fade or decoder gap
  const double whole = rms(music, 0, music.size());
  EXPECT_GT(rms(music, 0, window), whole / 8);
  EXPECT_GT(rms(music, music.size() - window, window), whole / 8);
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
