// The desktop frame loop.
#include "platform/desktop/DesktopGame.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "app/PanfableApp.hpp"
#include "engine/MixerAudio.hpp"
#include "platform/desktop/UserFolders.hpp"
#include "platform/sim/Autoplay.hpp"

namespace desktop {

namespace {

constexpr const char* kTitle = "Panfable";
// The file the game writes its photo to before it asks the host to save it.
constexpr const char* kPhotoFile = "GalleryImageName.png";
// A phone's banner takes about a tenth of its screen's height.
constexpr double kBannerShare = 0.1;
// After a stall the loop does not rush frames to catch up by more than this.
constexpr int kMostFramesBehind = 5;

sim::SimOptions sessionOptions(const DesktopOptions& options) {
  sim::SimOptions session;
  session.assets = options.assets.string();
  session.writable = (options.writable.empty() ? dataFolder() : options.writable).string();
  session.frame = options.frame;
  session.seed = options.seed;
  session.parentalGate = options.parentalGate;
  return session;
}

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
  const sim::SimOptions session = sessionOptions(options);
  const auto setUp = [&](engine::EngineConfig& config) {
    config.audio = std::make_unique<engine::MixerAudio>();
    StandInHost::Config host{static_cast<int>(std::lround(options.frame.height * kBannerShare)),
                             config.writable / kPhotoFile, galleryFolder()};
    auto channel = std::make_unique<StandInHost>(std::move(host), out);
    host_ = channel.get();
    config.host = std::move(channel);
    auto platform = std::make_unique<DesktopPlatform>(options.openLinks, out);
    platform_ = platform.get();
    config.platform = std::move(platform);
  };
  session_ = std::make_unique<sim::Session>(session, makePanfableApp, noTrace_, setUp);
  engine::Engine& engine = session_->engine();
  renderer_ =
      std::make_unique<engine::Renderer>(window_->renderer(), engine.textures(), engine.screen());
  banner_ = std::make_unique<BannerStrip>();
  Window* shown = window_.get();
  input_ = std::make_unique<DesktopInput>(engine.input(),
                                          [shown](int x, int y) { return shown->toFrame(x, y); });
  engine.stage().addFrameEndHook([this] { afterFrame(); });
  session_->launch();
}

void DesktopGame::afterFrame() {
  engine::Stage& stage = engine().stage();
  handleEvents();
  host_->answerDue(engine().host(), stage.now());
  draw();
  if (paced_) keepPace();
  const bool timeUp =
      options_.quitAfter && stage.now() + engine::kTimeEpsilon >= *options_.quitAfter;
  if (closed_ || timeUp) stage.end();
}

void DesktopGame::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    // While the game plays itself, the window only watches.
    if (options_.autoplay) continue;
    if (event.type == SDL_WINDOWEVENT) {
      // Minimising is the desktop's way of sending the app to the background.
      const bool minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
      const bool restored = event.window.event == SDL_WINDOWEVENT_RESTORED;
      if (minimised && !minimised_) session_->application().enterBackground();
      if (restored && minimised_) session_->application().enterForeground();
      if (minimised || restored) minimised_ = minimised;
    }
    input_->handle(event);
  }
}

void DesktopGame::draw() {
  window_->beginFrame();
  renderer_->drawStage(engine().stage());
  if (host_->bannerShown()) banner_->draw(*renderer_, engine().screen(), host_->bannerHeight());
  window_->present();
}

void DesktopGame::keepPace() {
  const Uint64 perSecond = SDL_GetPerformanceFrequency();
  const Uint64 perFrame = perSecond / engine::kFramesPerSecond;
  const Uint64 now = SDL_GetPerformanceCounter();
  due_ = due_ == 0 ? now + perFrame : due_ + perFrame;
  if (now < due_)
    SDL_Delay(static_cast<Uint32>((due_ - now) * 1000 / perSecond));
  else if (now - due_ > perFrame * kMostFramesBehind)
    due_ = now;
}

bool DesktopGame::step() {
  session_->runFrames(1);
  return !session_->ended();
}

int DesktopGame::run(std::ostream& err) {
  paced_ = true;
  if (options_.autoplay) {
    const int status = sim::Autoplay(*session_, err).run();
    return status != 0 ? status : exitStatus();
  }
  while (step()) {
  }
  return exitStatus();
}

int DesktopGame::exitStatus() const {
  return platform_->exitStatus().value_or(0);
}

}  // namespace desktop
