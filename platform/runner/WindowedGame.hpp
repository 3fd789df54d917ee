// The game in an SDL window, as every runner with a window plays it: the session with the
// platform's sound, host and device calls, the window and its renderer, SDL's events turned
// into touches, keys, trips to the background and lost textures, and frames at 30 a second.
// What differs between the desktop and a phone comes in through a Shell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/context/Engine.hpp"
#include "engine/media/Renderer.hpp"
#include "platform/runner/EventInput.hpp"
#include "platform/runner/FramePacer.hpp"
#include "platform/runner/FrameTimes.hpp"
#include "platform/runner/MemoryReport.hpp"
#include "platform/runner/RunnerOptions.hpp"
#include "platform/runner/Session.hpp"
#include "platform/runner/Window.hpp"

union SDL_Event;

namespace runner {

class Shell {
 public:
  virtual ~Shell() = default;
  // Puts the platform's sound, host and device calls into the engine's configuration.
  virtual void setUp(engine::EngineConfig& config) = 0;
  // Once a frame, after its events: whatever the platform has to hand the game.
  virtual void betweenFrames(engine::Engine&) {}
  // The bytes of textures let go of that the renderer keeps for pictures of the same sizes.
  virtual std::size_t texturesKeptForReuse() const { return 0; }
  // Whether the texture a photo is shown from is made before the first frame rather than in the
  // frames after the photo's request.
  virtual bool makesPhotoTextureAtStart() const { return false; }
  // Over the drawn stage, before the frame is presented.
  virtual void drawOver(engine::Renderer&, const engine::Screen&) {}
  // The game's own status when it ended the process.
  virtual std::optional<int> gameStatus() = 0;
};

class WindowedGame {
 public:
  // Opens the window and launches the game; nothing, with `error`, when no window can be
  // opened. `options.writable` must name the writable folder. `shell` outlives the game.
  static std::unique_ptr<WindowedGame> start(const Options& options, Shell& shell,
                                             std::string& error);
  WindowedGame(const Options& options, std::unique_ptr<Window> window, Shell& shell);
  ~WindowedGame();
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // One frame, as fast as it goes: the game's frame, then the window's events, the shell's
  // work and the drawing. False once the window is closed, the game has ended or the time to
  // quit has come.
  bool step();
  // Plays, by hand or by itself with --autoplay (which reports on `err`), until step() would
  // say to stop, in real time unless --unpaced; the process's exit status.
  int run(std::ostream& err);
  // The game's own status when it ended the process, else 0.
  int exitStatus() const;

  Window& window() { return *window_; }
  engine::Engine& engine() { return session_->engine(); }
  bool inBackground() const { return background_; }

 private:
  // Runs at the end of every frame, whoever drives the frames.
  void afterFrame();
  void handleEvents();
  void handle(const SDL_Event& event);
  void enterBackground();
  void enterForeground();
  void remakeTextures();
  void draw(double& drawMs, double& presentMs);
  void writeFinalFrames();
  void writeMemoryReport();

  // Torn down from the bottom: the drawing first, then the game and its engine, whose
  // settings reach the disk as it goes, and the window last.
  Options options_;
  Shell& shell_;
  std::unique_ptr<Window> window_;
  std::ostream noTrace_{nullptr};
  std::ofstream traceFile_;
  FrameTimes frameTimes_;
  MemoryReport memory_;
  std::unique_ptr<runner::Session> session_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<EventInput> input_;
  FramePacer pacer_;
  bool closed_ = false;
  bool background_ = false;
  bool paced_ = false;
  std::uint64_t frameStart_ = 0;  // performance-counter time the frame's update began
};

}  // namespace runner
