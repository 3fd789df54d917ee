// The desktop frame loop.
#include "platform/desktop/DesktopGame.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "app/PanfableApp.hpp"
#include "engine/MixerAudio.hpp"
#include "platform/desktop/UserFolders.hpp"

#ifndef PANFABLE_ASSETS_DIR
#define PANFABLE_ASSETS_DIR "assets"
#endif

namespace desktop {

namespace {

constexpr const char* kTitle = "Panfable";
// The file the game writes its photo to before it asks the host to save it.
constexpr const char* kPhotoFile = "GalleryImageName.png";
// A phone's banner takes about a tenth of its screen's height.
constexpr double kBannerShare = 0.1;
// After a stall the loop does not rush frames to catch up by more than this.
constexpr int kMostFramesBehind = 5;

}  // namespace

std::unique_ptr<DesktopGame> DesktopGame::start(const DesktopOptions& options, std::ostream& out,
                                                std::string& error) {
  auto window = Window::open(options.frame, kTitle, error);
  if (!window) return nullptr;
  return std::make_unique<DesktopGame>(options, std::move(window), out);
}

DesktopGame::DesktopGame(const DesktopOptions& options, std::unique_ptr<Window> window,
                         std::ostream& out)
    : options_(options), window_(std::move(window)) {
  engine::EngineConfig config;
  config.assets =
      options.assets.empty() ? std::filesystem::path(PANFABLE_ASSETS_DIR) : options.assets;
  config.writable = options.writable.empty() ? dataFolder() : options.writable;
  config.frame = options.frame;
  config.seed = options.seed;
  config.audio = std::make_unique<engine::MixerAudio>();
  StandInHost::Config host{static_cast<int>(std::lround(options.frame.height * kBannerShare)),
                           config.writable / kPhotoFile, galleryFolder()};
  auto channel = std::make_unique<StandInHost>(std::move(host), out);
  host_ = channel.get();
  config.host = std::move(channel);
  auto platform = std::make_unique<DesktopPlatform>(options.openLinks, out);
  platform_ = platform.get();
  config.platform = std::move(platform);
  engine_ = std::make_unique<engine::Engine>(std::move(config));

  renderer_ = std::make_unique<engine::Renderer>(window_->renderer(), engine_->textures(),
                                                 engine_->screen());
  banner_ = std::make_unique<BannerStrip>();
  Window* shown = window_.get();
  input_ = std::make_unique<DesktopInput>(engine_->input(),
                                          [shown](int x, int y) { return shown->toFrame(x, y); });
  app_ = makePanfableApp();
  app_->launch();
}

void DesktopGame::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) {
      // Minimising is the desktop's way of sending the app to the background.
      const bool minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
      const bool restored = event.window.event == SDL_WINDOWEVENT_RESTORED;
      if (minimised && !minimised_) app_->enterBackground();
      if (restored && minimised_) app_->enterForeground();
      if (minimised || restored) minimised_ = minimised;
    }
    input_->handle(event);
  }
}

void DesktopGame::draw() {
  window_->beginFrame();
  renderer_->drawStage(engine_->stage());
  if (host_->bannerShown()) banner_->draw(*renderer_, engine_->screen(), host_->bannerHeight());
  window_->present();
}

bool DesktopGame::step() {
  engine::Stage& stage = engine_->stage();
  handleEvents();
  host_->answerDue(engine_->host(), stage.now());
  if (closed_ || stage.ended()) return false;
  stage.advanceFrame();
  draw();
  const bool timeUp =
      options_.quitAfter && stage.now() + engine::kTimeEpsilon >= *options_.quitAfter;
  return !timeUp && !stage.ended();
}

int DesktopGame::run() {
  const Uint64 perSecond = SDL_GetPerformanceFrequency();
  const Uint64 perFrame = perSecond / engine::kFramesPerSecond;
  Uint64 due = SDL_GetPerformanceCounter();
  while (step()) {
    due += perFrame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due)
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / perSecond));
    else if (now - due > perFrame * kMostFramesBehind)
      due = now;
  }
  return exitStatus();
}

int DesktopGame::exitStatus() const {
  return platform_->exitStatus().value_or(0);
}

}  // namespace desktop
