// A runner session.
#include "platform/runner/Session.hpp"

#include <SDL2/SDL.h>

#include <chrono>
#include <istream>
#include <ostream>

#include "app/SettingsKeys.hpp"
#include "engine/media/Capture.hpp"
#include "engine/nodes/NodePath.hpp"
#include "platform/runner/AssetRoot.hpp"

namespace runner {

namespace {

// Runs the game without a window: builds the engine and the application, then feeds them script
// commands and moves the clock on frame by frame. The order is constructor, prepare(), launch(),
// then runScript() or single calls to execute() and runFrames(). In a script only `wait` advances
// frames; the other commands act at once, and their effects show as later frames run. runScript
// parses each line, executes it and takes a screenshot if a folder was given. With frame timing
// on, execute() gathers the commands' cost in inputMs_, and the next timed frame adds it to its
// update time.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

std::string trimmed(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) return "";
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

}  // namespace

Session::Session(const SimOptions& options, const AppFactory& makeApp, std::ostream& traceOut,
                 const EngineSetup& setup)
    : options_(options) {
  std::filesystem::path writable = options.writable;
  if (writable.empty()) {
    temporary_ = std::make_unique<engine::TemporaryFolder>("panfable-");
    writable = temporary_->path();
  }
  engine::EngineConfig config;
  // The folder made for this run goes with it: nothing there needs to outlast a power cut.
  if (temporary_) config.settingsDurability = engine::Settings::Durability::Unsynced;
  config.assets =
      options.assets.empty() ? defaultAssetRoot() : std::filesystem::path(options.assets);
  config.writable = writable;
  config.frame = options.frame;
  config.seed = options.seed;
  // The sink holds a reference, so `traceOut` has to outlive the engine.
  config.traceSinks.push_back(
      [&traceOut](const engine::TraceEvent& event) { traceOut << event.toJson() << '\n'; });
  // Runs after the options are filled in, so a platform can replace any of them, and before the
  // config is moved into the engine.
  if (setup) setup(config);
  // Copied after `setup`, which may have changed it, and before the move below empties the config.
  const std::filesystem::path assets = config.assets;
  engine_ = std::make_unique<engine::Engine>(std::move(config));
  reportMissingAssetRoot(assets);
  for (const std::string& kind : options.silenced) engine_->trace().silence(kind);
  app_ = makeApp();
}

Session::~Session() {
  // The application goes before the engine it runs on. `temporary_` is a member, so it is
  // destroyed only after this body, when the engine has finished writing.
  app_.reset();
  engine_.reset();  // its last settings flush still writes into the folder
}

bool Session::prepare(std::string& error) {
  if (!options_.screenshotDir.empty()) {
    screenshots_ = std::make_unique<Screenshots>(options_.screenshotDir);
    if (!screenshots_->prepare(error)) return false;
  }
  if (!options_.frameTimes.empty() && !frameTimes_.open(options_.frameTimes)) {
    error = "--frame-times: cannot write '" + options_.frameTimes + "'";
    return false;
  }
  if (options_.draw) {
    canvas_ = std::make_unique<engine::Canvas>(engine_->textures(), engine_->screen());
    // The photo is this frame canvas's drawing, with the textures it has made already.
    engine_->capture().drawWith([canvas = canvas_.get()](const engine::Stage& stage) {
      // The copy gives the photo pixels of its own, as the next frame draws over the canvas's
      // surface. A canvas that is not ready yields a null surface.
      canvas->drawStage(stage);
      return engine::Capture::Drawn{
          canvas->ready() ? SDL_DuplicateSurface(canvas->surface()) : nullptr, {}};
    });
  }
  if (options_.start.empty()) return true;
  // Checked here so that a mistyped name is reported before launch.
  if (!engine_->scenes().has(options_.start)) {
    error = "--start: no scene class named '" + options_.start + "'";
    return false;
  }
  const std::string name = options_.start;
  engine::Engine* engine = engine_.get();
  // The scene is made when the stage calls this, not now, so the lambda keeps its own copy of the
  // name.
  engine_->stage().setFirstSceneOverride([engine, name] { return engine->scenes().make(name); });
  return true;
}

void Session::launch() {
  // Set before the application launches, so that it starts with the gate on. Without the option
  // the stored setting is left alone.
  if (options_.parentalGate) engine_->settings().setBool(kParentalGate, true);
  app_->launch();
}

bool Session::ended() const {
  return engine_->stage().ended();
}

void Session::runFrames(long frames) {
  // Drawing happens only in runTimedFrame, so a canvas needs that path even when no times are
  // written.
  const bool timed = canvas_ || frameTimes_.isOpen();
  // The end is tested before each frame, so a game that ends in frame 3 of 30 runs no fourth.
  for (long i = 0; i < frames && !ended(); ++i) {
    if (timed)
      runTimedFrame();
    else
      engine_->stage().advanceFrame();
  }
}

void Session::runTimedFrame() {
  using Clock = std::chrono::steady_clock;
  engine::Stage& stage = engine_->stage();
  const Clock::time_point start = Clock::now();
  stage.advanceFrame();
  // Commands that took 2 ms before a 5 ms update make this 7 ms. The sum is cleared next, so that
  // only one frame is charged for them.
  const double updateMs = inputMs_ + millisecondsSince(start);
  inputMs_ = 0;
  double drawMs = 0;
  // A frame in which the game ended is not drawn and is written with a draw time of 0.
  if (canvas_ && !stage.ended()) {
    const Clock::time_point drawStart = Clock::now();
    canvas_->drawStage(stage);
    canvas_->prepareAhead();
    drawMs = millisecondsSince(drawStart);
  }
  // The last figure is the time to present, which is 0 as there is no window here.
  frameTimes_.write(stage.now(), updateMs, drawMs, 0);
}

// A point is used as given; a path is looked up in the running scene and stands for the centre of
// the node's bounding box at that moment. Either is in design coordinates and is converted to the
// view coordinates the input router is given. With no running scene every path fails.
bool Session::resolve(const Target& target, engine::Vec2& view, std::string& error) {
  engine::Vec2 design = target.point;
  if (!target.isPoint) {
    engine::Scene* scene = engine_->stage().runningScene();
    engine::Node* node = scene ? engine::findByPath(*scene, target.path) : nullptr;
    if (node == nullptr) {
      error = "no node at path '" + target.path + "'";
      return false;
    }
    design = node->worldBoundingBox().center();
  }
  view = engine_->screen().glToView(design);
  return true;
}

bool Session::execute(const Command& command, std::string& error) {
  // A wait is not timed here: its frames measure themselves in runTimedFrame, and adding the whole
  // wait to inputMs_ would charge them again to the frame after it.
  if (command.kind == Command::Kind::Wait || !frameTimes_.isOpen()) return handle(command, error);
  // What a command sets off is the next frame's work, as a touch is on the phone.
  const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  const bool handled = handle(command, error);
  inputMs_ += millisecondsSince(start);
  return handled;
}

bool Session::handle(const Command& command, std::string& error) {
  engine::InputRouter& input = engine_->input();
  engine::Vec2 view;
  using Kind = Command::Kind;
  switch (command.kind) {
    case Kind::Wait:
      runFrames(framesForWait(command.seconds));
      return true;
    case Kind::Tap:
      if (!resolve(command.target, view, error)) return false;
      // Down and up come with no frame between them. Touches from the script use finger 0, so a
      // `down` is carried on by later `move` and `up` lines.
      input.touchDown(0, view);
      input.touchUp(0, view);
      return true;
    case Kind::Down:
      if (!resolve(command.target, view, error)) return false;
      input.touchDown(0, view);
      return true;
    case Kind::Move:
      if (!resolve(command.target, view, error)) return false;
      input.touchMove(0, view);
      return true;
    case Kind::Up:
      if (!resolve(command.target, view, error)) return false;
      input.touchUp(0, view);
      return true;
    case Kind::Back:
      input.keyPressed(engine::Key::Back);
      input.keyReleased(engine::Key::Back);
      return true;
    case Kind::Host:
      engine_->host().receive(command.json);
      return true;
    case Kind::Background:
      app_->enterBackground();
      return true;
    case Kind::Foreground:
      app_->enterForeground();
      return true;
  }
  return true;
}

std::string Session::runningScene() const {
  const engine::Scene* scene = engine_->stage().runningScene();
  return scene != nullptr ? engine::sceneName(*scene) : "no scene";
}

void Session::screenshot(const Caption& caption, std::ostream& err) {
  std::string error;
  if (screenshots_ && !screenshots_->take(*engine_, caption, error))
    err << "panfable-sim: " << error << '\n';
}

int Session::runScript(std::istream& in, std::ostream& err) {
  std::string line;
  // The end is tested before reading, so no line is taken once the game is over. Blank and comment
  // lines count too, which keeps the reported number equal to the line in the script.
  for (long number = 1; !ended() && std::getline(in, line); ++number) {
    std::string error;
    const auto command = parseLine(line, error);
    if (!command && error.empty()) continue;
    // Taken before the command runs, since the command may change the scene and the caption names
    // the one it was done in.
    const std::string scene = runningScene();
    if (!command || !execute(*command, error)) {
      err << "panfable-sim: script line " << number << ": " << error << ": " << line << '\n';
      return 2;
    }
    screenshot({scene, trimmed(line)}, err);
  }
  return 0;
}

}  // namespace runner
