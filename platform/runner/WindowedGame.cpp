// The shared frame loop of the runners with a window.
#include "platform/runner/WindowedGame.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "app/PanfableApp.hpp"
#include "engine/basics/Log.hpp"
#include "engine/media/Canvas.hpp"
#include "platform/runner/Autoplay.hpp"

namespace runner {

namespace {

constexpr const char* kTitle = "Panfable";

runner::SimOptions sessionOptions(const Options& options) {
  runner::SimOptions session;
  session.assets = options.assets.string();
  session.writable = options.writable.string();
  session.frame = options.frame;
  session.seed = options.seed;
  session.parentalGate = options.parentalGate;
  return session;
}

double millisecondsSince(Uint64 start) {
  return double(SDL_GetPerformanceCounter() - start) * 1000.0 /
         double(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::start(const Options& options, Shell& shell,
                                                  std::string& error) {
  auto window = Window::open(options.frame, kTitle, error);
  if (!window) return nullptr;
  return std::make_unique<WindowedGame>(options, std::move(window), shell);
}

WindowedGame::WindowedGame(const Options& options, std::unique_ptr<Window> window, Shell& shell)
    : options_(options), shell_(shell), window_(std::move(window)) {
  // The window, its renderer and graphics context are made; the game is not launched yet.
  if (!options.memoryReport.empty()) memory_.markBeforeFirstFrame();
  std::ostream* trace = &noTrace_;
  if (!options.traceFile.empty()) {
    // Unbuffered, so that a watcher reads each event as it happens.
    traceFile_.rdbuf()->pubsetbuf(nullptr, 0);
    traceFile_.open(options.traceFile);
    if (traceFile_) trace = &traceFile_;
  }
  if (!options.finalFrames.empty()) window_->keepFrames();
  const bool frameTimesLost = !options.frameTimes.empty() && !frameTimes_.open(options.frameTimes);
  const auto setUp = [this](engine::EngineConfig& config) { shell_.setUp(config); };
  session_ =
      std::make_unique<runner::Session>(sessionOptions(options), makePanfableApp, *trace, setUp);
  if (!options.traceFile.empty() && !traceFile_)
    engine::logText("runner: cannot write the trace to " + options.traceFile.string());
  if (frameTimesLost)
    engine::logText("runner: cannot write the frame times to " + options.frameTimes.string());
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(window_->renderer(), &info) == 0)
    engine::logText(std::string("runner: drawing through SDL's ") + info.name + " renderer");
  engine::Engine& engine = session_->engine();
  renderer_ =
      std::make_unique<engine::Renderer>(window_->renderer(), engine.textures(), engine.screen());
  renderer_->keepTexturesLetGo(shell_.texturesKeptForReuse());
  Window* shown = window_.get();
  input_ = std::make_unique<EventInput>(
      engine.input(), [shown](int x, int y) { return shown->toFrame(x, y); }, options.frame);
  // A photo is drawn by the window's own renderer, with the textures it has made already, read
  // back on the next frame, once the graphics library has drawn it, and completes once written:
  // no frame in real time waits for the drawing or the encoding.
  engine.capture().completeWhenWritten();
  window_->preparePhotos();
  engine.capture().drawWith([this](const engine::Stage& stage) {
    engine::Capture::Drawn drawn;
    if (window_->drawApart([this, &stage] { renderer_->drawStage(stage); })) {
      drawn.takeLater = [this] { return window_->readApart().release(); };
      // The game may show the photo once written: its texture is made meanwhile.
      const engine::Size frame = options_.frame;
      renderer_->expectPicture(static_cast<int>(std::lround(frame.width)),
                               static_cast<int>(std::lround(frame.height)));
    }
    return drawn;
  });
  engine.stage().addFrameEndHook([this] { afterFrame(); });
  // The graphics library's set-up for the renderer's drawing calls, done here rather than in
  // the game's first frames.
  window_->warmUp([this] { renderer_->warmUp(); });
  if (shell_.makesPhotoTextureAtStart() && window_->drawsPhotos())
    renderer_->makeSpareNow(static_cast<int>(std::lround(options_.frame.width)),
                            static_cast<int>(std::lround(options_.frame.height)));
  frameStart_ = SDL_GetPerformanceCounter();
  session_->launch();
}

WindowedGame::~WindowedGame() {
  engine().capture().drawWith({});  // the renderer goes first
}

void WindowedGame::afterFrame() {
  engine::Stage& stage = engine().stage();
  handleEvents();
  if (stage.ended()) return;  // the game ended on one of these events: no frame is drawn
  shell_.betweenFrames(engine());
  // The events' handling is this frame's work too: a tap may draw a photo or change scene.
  const double updateMs = millisecondsSince(frameStart_);
  double drawMs = 0, presentMs = 0;
  if (!background_) draw(drawMs, presentMs);
  // Once the frame is presented: unmapping pixels beside the graphics library's drawing of a
  // frame slows that drawing, most in the frame that builds a scene and purges the last one's.
  engine().textures().freeSomePixels();
  frameTimes_.write(stage.now(), updateMs, drawMs, presentMs);
  if (paced_) pacer_.wait();
  const bool timeUp =
      options_.quitAfter && stage.now() + engine::kTimeEpsilon >= *options_.quitAfter;
  if (closed_ || timeUp) stage.end();
  frameStart_ = SDL_GetPerformanceCounter();
}

void WindowedGame::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void WindowedGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closed_ = true;
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      remakeTextures();
      return;
    case SDL_APP_LOWMEMORY:
      engine().textures().purge(engine::Textures::Keep::Nothing);
      return;
    default:
      break;
  }
  // While the game plays itself, the window only watches.
  if (options_.autoplay) return;
  if (event.type == SDL_APP_WILLENTERBACKGROUND) enterBackground();
  if (event.type == SDL_APP_DIDENTERFOREGROUND) enterForeground();
  if (event.type == SDL_WINDOWEVENT) {
    // Minimising is the desktop's way of sending the app to the background.
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
  }
  input_->handle(event);
}

void WindowedGame::enterBackground() {
  if (background_) return;
  background_ = true;
  session_->application().enterBackground();
}

void WindowedGame::enterForeground() {
  if (!background_) return;
  background_ = false;
  session_->application().enterForeground();
}

void WindowedGame::remakeTextures() {
  renderer_->forgetTextures();
  if (!window_->remakePictures())
    engine::logText(std::string("runner: cannot make the frame or photo picture again: ") +
                    SDL_GetError());
}

void WindowedGame::draw(double& drawMs, double& presentMs) {
  const Uint64 start = SDL_GetPerformanceCounter();
  window_->beginFrame();
  renderer_->drawStage(engine().stage());
  shell_.drawOver(*renderer_, engine().screen());
  renderer_->prepareAhead();
  drawMs = millisecondsSince(start);
  const Uint64 presented = SDL_GetPerformanceCounter();
  window_->present();
  presentMs = millisecondsSince(presented);
}

void WindowedGame::writeMemoryReport() {
  if (options_.memoryReport.empty()) return;
  std::string error;
  if (!memory_.write(options_.memoryReport, error))
    engine::logText("runner: no memory report: " + error);
}

void WindowedGame::writeFinalFrames() {
  if (options_.finalFrames.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.finalFrames, ec);
  const SurfaceRef drawn = window_->readFrame();
  if (!drawn || !engine::writePng(drawn.get(), options_.finalFrames / "renderer.png"))
    engine::logText("runner: cannot write the renderer's last frame");
  engine::Canvas canvas(engine().textures(), engine().screen());
  canvas.drawStage(engine().stage());
  if (!canvas.ready() || !canvas.writePng(options_.finalFrames / "canvas.png"))
    engine::logText("runner: cannot write the canvas's last frame");
}

bool WindowedGame::step() {
  session_->runFrames(1);
  return !session_->ended();
}

int WindowedGame::run(std::ostream& err) {
  paced_ = !options_.unpaced;
  int status = 0;
  if (options_.autoplay) {
    status = runner::Autoplay(*session_, err).run();
  } else {
    while (step()) {
    }
  }
  writeMemoryReport();
  writeFinalFrames();
  return status != 0 ? status : exitStatus();
}

int WindowedGame::exitStatus() const {
  return shell_.gameStatus().value_or(0);
}

}  // namespace runner
