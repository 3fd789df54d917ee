// The game in a desktop window: the shared frame loop with the desktop's sound, the stand-in
// host and its banner strip, and store pages printed (or opened).
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/desktop/BannerStrip.hpp"
#include "platform/desktop/DesktopPlatform.hpp"
#include "platform/desktop/StandInHost.hpp"
#include "platform/runner/RunnerOptions.hpp"
#include "platform/runner/WindowedGame.hpp"

namespace desktop {

class DesktopGame final : public runner::Shell {
 public:
  // Opens the window and launches the game; nothing, with `error`, when there is no display.
  // The host's and the platform's lines go to `out`.
  static std::unique_ptr<DesktopGame> start(const runner::Options& options, std::ostream& out,
                                            std::string& error);
  DesktopGame(const runner::Options& options, std::ostream& out);

  bool step() { return game_->step(); }
  int run(std::ostream& err) { return game_->run(err); }
  int exitStatus() const { return game_->exitStatus(); }
  runner::Window& window() { return game_->window(); }
  engine::Engine& engine() { return game_->engine(); }

  void setUp(engine::EngineConfig& config) override;
  void betweenFrames(engine::Engine& engine) override;
  void drawOver(engine::Renderer& renderer, const engine::Screen& screen) override;
  std::optional<int> gameStatus() override;

 private:
  runner::Options options_;
  std::ostream& out_;
  StandInHost* host_ = nullptr;          // owned by the engine
  DesktopPlatform* platform_ = nullptr;  // owned by the engine
  // The banner goes before the game, whose engine its sprite needs.
  std::unique_ptr<runner::WindowedGame> game_;
  std::unique_ptr<BannerStrip> banner_;
};

}  // namespace desktop
