// The desktop game's autoplay recorded through SDL's disk sound driver, as the README tells:
// with the music switched off, the recording is silent before the game's first sound and has
// sound right after every tap.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/SettingsKeys.hpp"
#include "engine/nodes/Input.hpp"
#include "platform/desktop/DesktopGame.hpp"
#include "support/TestEngine.hpp"

using desktop::DesktopGame;

namespace {

// MixerAudio opens the device at 44.1 kHz, 16-bit stereo; the disk driver writes it raw.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Long enough for the menu's play button, the selection and the pizza's first steps; with
// PANFABLE_RECORDING_SECONDS above that, longer (the whole autoplay takes about 390 s).
double recordedSeconds() {
  const char* text = std::getenv("PANFABLE_RECORDING_SECONDS");
  const double seconds = text != nullptr ? std::atof(text) : 0;
  return std::max(seconds, 20.0);
}

// How soon after a tap its sound must be heard: the mixer's buffers and the game's own delays
// (a topping is heard landing 1 s after its tap, an egg cracking 0.83 s after).
constexpr double kAnswerSeconds = 1.2;
// The loudest sample of a heard sound is above -40 dBFS; silence is digital zero.
constexpr int kHeard = 328;

// Sets an environment variable for the test's lifetime, then puts the old value back.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvironmentValue() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::vector<std::int16_t> readSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> samples(std::filesystem::file_size(path) / sizeof(std::int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  return samples;
}

// The loudest sample between two byte offsets of the recording.
int loudest(const std::vector<std::int16_t>& samples, std::uintmax_t from, std::uintmax_t to) {
  const std::size_t first = std::min<std::size_t>(from / sizeof(std::int16_t), samples.size());
  const std::size_t last = std::min<std::size_t>(to / sizeof(std::int16_t), samples.size());
  int peak = 0;
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

TEST(AutoplayRecording, IsSilentUntilTheFirstSoundAndHasSoundAfterEveryTap) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  ::setenv("XDG_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
  const std::filesystem::path recording = folder / "autoplay.raw";
  EnvironmentValue driver("SDL_AUDIODRIVER", "disk");
  EnvironmentValue file("SDL_DISKAUDIOFILE", recording.string());

  // Game time of each tap; how much of the recording was written at the end of each frame.
  std::vector<double> taps;
  std::vector<std::pair<double, std::uintmax_t>> written;
  runner::Options options;
  options.writable = folder / "writable";
  options.autoplay = true;
  options.quitAfter = recordedSeconds();
  std::ostringstream lines, report;
  std::string error;
  auto game = DesktopGame::start(options, lines, error);
  ASSERT_TRUE(game) << error;
  engine::Engine& engine = game->engine();
  // The launch switched the music on; off, it never starts and only the effects are heard.
  engine.settings().setBool(kSoundState, false);
  // A listener ahead of the game's own that notes every touch and claims none; put back after
  // every frame, since scenes clear all listeners when they leave.
  engine::ListenerId watcher = 0;
  engine::TouchHandlers noteTaps;
  noteTaps.down = [&](const engine::Touch&) {
    taps.push_back(engine.stage().now());
    return false;
  };
  engine.stage().addFrameEndHook([&] {
    engine.input().remove(watcher);
    watcher = engine.input().addTouchListener(-1000, noteTaps, false);
    written.emplace_back(engine.stage().now(), std::filesystem::file_size(recording));
  });
  ASSERT_EQ(game->run(report), 0) << report.str();
  game.reset();  // closes the sound device: the recording is complete

  const std::vector<std::int16_t> samples = readSamples(recording);
  const auto writtenBy = [&](double t) {
    const auto at =
        std::lower_bound(written.begin(), written.end(), t - engine::kTimeEpsilon,
                         [](const auto& entry, double time) { return entry.first < time; });
    return at == written.end() ? written.back().second : at->second;
  };
  const auto bytes = [](double seconds) {
    return static_cast<std::uintmax_t>(seconds * kRate) * kChannels * sizeof(std::int16_t);
  };
  // Policy and splash play nothing; the main menu's play button is the first tap.
  ASSERT_GE(taps.size(), 5u);
  EXPECT_LT(loudest(samples, writtenBy(0.5), writtenBy(taps.front() - 0.2)), kHeard);
  for (const double tap : taps) {
    const std::uintmax_t from = writtenBy(tap);
    EXPECT_GE(loudest(samples, from, from + bytes(kAnswerSeconds)), kHeard)
        << "nothing heard after the tap at " << tap << " s";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
