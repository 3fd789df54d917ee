// One run of the game under the runner: the engine, the application and the script.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/basics/TemporaryFolder.hpp"
#include "engine/context/Application.hpp"
#include "engine/context/Engine.hpp"
#include "engine/media/Canvas.hpp"
#include "platform/runner/FrameTimes.hpp"
#include "platform/runner/Screenshots.hpp"
#include "platform/runner/Script.hpp"
#include "platform/runner/SimOptions.hpp"

namespace runner {

using AppFactory = std::function<std::unique_ptr<engine::Application>()>;
// Lets a platform put in its own sound, host and device calls before the engine is made.
using EngineSetup = std::function<void(engine::EngineConfig&)>;

class Session {
 public:
  // Builds the engine with the options; the trace goes to `traceOut` as JSON lines.
  Session(const SimOptions& options, const AppFactory& makeApp, std::ostream& traceOut,
          const EngineSetup& setup = {});
  ~Session();

  // Checks what can only be checked once the application exists (--start's scene); on a
  // fault it says what is wrong.
  bool prepare(std::string& error);
  void launch();

  // Runs one command; false with `error` for a target that cannot be found.
  bool execute(const Command& command, std::string& error);
  // The script from `in`: 0 at its end or when the game ended the process, 2 at a bad line.
  int runScript(std::istream& in, std::ostream& err);

  bool ended() const;
  engine::Engine& engine() { return *engine_; }
  engine::Application& application() { return *app_; }

  // Moves the clock on by `frames` whole frames, stopping early if the game ends; with --draw
  // each frame is drawn into the canvas, with --frame-times each is timed.
  void runFrames(long frames);
  // The running scene's class name, or "no scene".
  std::string runningScene() const;
  // With --screenshot-dir: the screen as it stands, as the next numbered PNG, captioned with
  // what led to it; a file that cannot be written is reported on `err` and the run goes on.
  void screenshot(const Caption& caption, std::ostream& err);

 private:
  bool handle(const Command& command, std::string& error);
  bool resolve(const Target& target, engine::Vec2& view, std::string& error);
  void runTimedFrame();

  SimOptions options_;
  std::unique_ptr<engine::TemporaryFolder> temporary_;  // the writable folder made for this run
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<Screenshots> screenshots_;
  std::unique_ptr<engine::Canvas> canvas_;  // with --draw
  FrameTimes frameTimes_;
  double inputMs_ = 0;  // the commands' handling since the last timed frame
};

}  // namespace runner
