// The game in a desktop window: the runner's session with the desktop's sound, host and
// platform, the window and its input, and frames at 30 a second.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Engine.hpp"
#include "engine/Renderer.hpp"
#include "platform/desktop/BannerStrip.hpp"
#include "platform/desktop/DesktopInput.hpp"
#include "platform/desktop/DesktopOptions.hpp"
#include "platform/desktop/DesktopPlatform.hpp"
#include "platform/desktop/StandInHost.hpp"
#include "platform/desktop/Window.hpp"
#include "platform/sim/Session.hpp"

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

  // One frame, as fast as it goes: the game's frame, then the window's events, the host's due
  // answers and the drawing. False once the window is closed, the game has ended or the time
  // to quit has come.
  bool step();
  // Plays in real time, by hand or by itself with --autoplay (which reports on `err`), until
  // step() would say to stop; the process's exit status.
  int run(std::ostream& err);
  // The game's own status when it ended the process, else 0.
  int exitStatus() const;

  Window& window() { return *window_; }
  engine::Engine& engine() { return session_->engine(); }

 private:
  // Runs at the end of every frame, whoever drives the frames.
  void afterFrame();
  void handleEvents();
  void draw();
  void keepPace();

  // Torn down from the bottom: the drawing first, then the game and its engine, whose
  // settings reach the disk as it goes, and the window last.
  DesktopOptions options_;
  std::unique_ptr<Window> window_;
  std::ostream noTrace_{nullptr};
  StandInHost* host_ = nullptr;          // owned by the engine
  DesktopPlatform* platform_ = nullptr;  // owned by the engine
  std::unique_ptr<sim::Session> session_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<BannerStrip> banner_;
  std::unique_ptr<DesktopInput> input_;
  bool closed_ = false;
  bool minimised_ = false;
  bool paced_ = false;
  std::uint64_t due_ = 0;  // performance-counter time the next frame is due
};

}  // namespace desktop
