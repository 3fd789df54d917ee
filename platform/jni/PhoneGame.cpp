// The phone's part of the frame loop.
#include "platform/jni/PhoneGame.hpp"

#include <SDL2/SDL.h>

#include <iostream>

#include "engine/basics/Log.hpp"
#include "engine/media/MixerAudio.hpp"
#include "platform/jni/JniHostChannel.hpp"
#include "platform/jni/LibraryEngine.hpp"
#include "platform/jni/PhoneFolders.hpp"

namespace jni {

namespace {

// A phone's window fills its screen; the game's frame is the screen's size.
void fillTheScreen(runner::Options& options) {
#ifdef __ANDROID__
  SDL_DisplayMode mode{};
  if (options.sizeGiven || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
    options.frame = {static_cast<double>(mode.w), static_cast<double>(mode.h)};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
#else
  (void)options;
#endif
}

}  // namespace

void PhonePlatform::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    engine::logText("store page not opened: " + url + ": " + SDL_GetError());
}

void PhoneGame::setUp(engine::EngineConfig& config) {
  // Unmapping a purge's pictures at once would hold up the frame drawn after it; the pixels
  // a phone keeps are freed across the next frames instead.
  config.pictures.freePixelsAcrossFrames = true;
  config.audio = [](const engine::Files& files) {
    return std::make_unique<engine::MixerAudio>(files);
  };
  config.host = std::make_unique<JniHostChannel>();
  auto platform = std::make_unique<PhonePlatform>();
  platform_ = platform.get();
  config.platform = std::move(platform);
}

std::size_t PhoneGame::texturesKeptForReuse() const {
  // The scenes' backgrounds and panels come in a few sizes: the textures a scene change lets go
  // of are filled with the next scenes' pictures rather than freed and made anew, which for a
  // full-screen picture takes a good part of a frame where the GL draws in software.
  return std::size_t{32} << 20;
}

std::optional<int> PhoneGame::gameStatus() {
  return platform_ != nullptr ? platform_->exitStatus() : std::nullopt;
}

int playOnPhone(runner::Options options) {
  if (options.writable.empty()) options.writable = writableFolder();
  fillTheScreen(options);
  PhoneGame shell;
  std::unique_ptr<runner::WindowedGame> game;
  std::string error;
  {
    auto hold = LibraryEngine::get().takeOver();
    game = runner::WindowedGame::start(options, shell, error);
  }
  if (!game) {
    engine::logText("SDL_main: " + error);
    return 1;
  }
  const int status = game->run(std::cerr);
  auto hold = LibraryEngine::get().takeOver();
  game.reset();
  return status;
}

}  // namespace jni
