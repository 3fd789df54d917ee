// The desktop's part of the frame loop.
#include "platform/desktop/DesktopGame.hpp"

#include <cmath>
#include <cstddef>

#include "engine/media/MixerAudio.hpp"
#include "platform/desktop/UserFolders.hpp"

namespace desktop {

namespace {

// The file the game writes its photo to before it asks the host to save it.
constexpr const char* kPhotoFile = "GalleryImageName.png";
// A phone's banner takes about a tenth of its screen's height.
constexpr double kBannerShare = 0.1;
// The textures the window keeps from one scene to the next, in bytes of their pixels.
constexpr std::size_t kWindowPictureBudget = std::size_t{32} << 20;

}  // namespace

std::unique_ptr<DesktopGame> DesktopGame::start(const runner::Options& options, std::ostream& out,
                                                std::string& error) {
  auto game = std::make_unique<DesktopGame>(options, out);
  game->game_ = runner::WindowedGame::start(game->options_, *game, error);
  if (!game->game_) return nullptr;
  return game;
}

DesktopGame::DesktopGame(const runner::Options& options, std::ostream& out)
    : options_(options), out_(out) {
  if (options_.writable.empty()) options_.writable = dataFolder();
}

void DesktopGame::setUp(engine::EngineConfig& config) {
  // The window's renderer is the pictures' one drawer, and under a software graphics library
  // its textures are in this process's memory too: the decoded pixels go once they are one,
  // and fewer textures are kept across a purge than a headless run keeps pictures.
  config.pictures.keepPixels = false;
  config.pictures.budgetBytes = kWindowPictureBudget;
  config.audio = [](const engine::Files& files) {
    return std::make_unique<engine::MixerAudio>(files);
  };
  StandInHost::Config host{static_cast<int>(std::lround(options_.frame.height * kBannerShare)),
                           config.writable / kPhotoFile, galleryFolder()};
  auto channel = std::make_unique<StandInHost>(std::move(host), out_);
  host_ = channel.get();
  config.host = std::move(channel);
  auto platform = std::make_unique<DesktopPlatform>(options_.openLinks, out_);
  platform_ = platform.get();
  config.platform = std::move(platform);
}

void DesktopGame::betweenFrames(engine::Engine& engine) {
  host_->answerDue(engine.host(), engine.stage().now());
}

void DesktopGame::drawOver(engine::Renderer& renderer, const engine::Screen& screen) {
  if (!host_->bannerShown()) return;
  if (!banner_) banner_ = std::make_unique<BannerStrip>();
  banner_->draw(renderer, screen, host_->bannerHeight());
}

std::optional<int> DesktopGame::gameStatus() {
  return platform_ != nullptr ? platform_->exitStatus() : std::nullopt;
}

}  // namespace desktop
