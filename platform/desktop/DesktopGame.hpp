// The game in a desktop window: the engine with the desktop's sound, host and platform, the
// window and its input, and the frame loop at 30 frames a second.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Renderer.hpp"
#include "platform/desktop/BannerStrip.hpp"
#include "platform/desktop/DesktopInput.hpp"
#include "platform/desktop/DesktopOptions.hpp"
#include "platform/desktop/DesktopPlatform.hpp"
#include "platform/desktop/StandInHost.hpp"
#include "platform/desktop/Window.hpp"

namespace desktop {

class DesktopGame {
 public:
  // Opens the window and launches the game; nothing, with `error`, when there is no display.
  // The host's and the platform's lines go to `out`.
  static std::unique_ptr<DesktopGame> start(const DesktopOptions& options, std::ostream& out,
                                            std::string& error);
  DesktopGame(const DesktopOptions& options, std::unique_ptr<Window> window, std::ostream& out);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // One turn: the window's events, the host's due answers, one frame, its drawing. False
  // once the window is closed, the game has ended or the time to quit has come.
  bool step();
  // Steps in real time until step() says to stop; the process's exit status.
  int run();
  // The game's own status when it ended the process, else 0.
  int exitStatus() const;

  Window& window() { return *window_; }
  engine::Engine& engine() { return *engine_; }
  const StandInHost& host() const { return *host_; }

 private:
  void handleEvents();
  void draw();

  // Torn down from the bottom: the game before the engine, whose settings reach the disk as
  // it goes, and the window last.
  DesktopOptions options_;
  std::unique_ptr<Window> window_;
  StandInHost* host_ = nullptr;          // owned by the engine
  DesktopPlatform* platform_ = nullptr;  // owned by the engine
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<BannerStrip> banner_;
  std::unique_ptr<DesktopInput> input_;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace desktop
