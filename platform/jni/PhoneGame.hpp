// The game as SDL's phone activity plays it: the shared frame loop with SDL_mixer's sound, the
// host reached through the JVM, store pages opened by the system and the writable folder of
// the app.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/context/Platform.hpp"
#include "platform/runner/RunnerOptions.hpp"
#include "platform/runner/WindowedGame.hpp"

namespace jni {

// Store pages go to the system's opener; the end of the game ends SDL_main's loop.
class PhonePlatform final : public engine::PlatformCalls {
 public:
  void openUrl(const std::string& url) override;
  void exitProcess(int status) override { exitStatus_ = status; }
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  std::optional<int> exitStatus_;
};

class PhoneGame final : public runner::Shell {
 public:
  void setUp(engine::EngineConfig& config) override;
  std::size_t texturesKeptForReuse() const override;
  // Making it takes 5-15 ms where the GL draws in software, more than a frame has beside its
  // drawing.
  bool makesPhotoTextureAtStart() const override { return true; }
  std::optional<int> gameStatus() override;

 private:
  PhonePlatform* platform_ = nullptr;  // owned by the engine
};

// Plays until the game ends or SDL says to quit: 0 when it ended as it should, 1 when no
// window could be opened, else the autoplay's or the game's status. One at a time.
int playOnPhone(runner::Options options);

}  // namespace jni
