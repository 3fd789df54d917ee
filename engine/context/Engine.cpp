// The engine context.
#include "engine/context/Engine.hpp"

#include <atomic>
#include <cassert>

#include "engine/basics/Log.hpp"

namespace engine {

namespace {
std::atomic<Engine*> currentEngine{nullptr};

// The factory is handed the engine's own files, so files_ must be constructed before audio_.
std::unique_ptr<AudioBackend> orSilent(
    const std::function<std::unique_ptr<AudioBackend>(const Files&)>& make, const Files& files) {
  return make ? make(files) : std::make_unique<SilentAudio>();
}
std::unique_ptr<HostChannel> orNoHost(std::unique_ptr<HostChannel> channel) {
  return channel ? std::move(channel) : std::make_unique<NoHost>();
}
}  // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// Moving a declaration there can hand a constructor a member that does not exist yet.
Engine::Engine(EngineConfig config)
    : files_(config.assets, config.writable),
      textures_(files_, config.pictures),
      audio_(trace_, orSilent(config.audio, files_)),
      host_(trace_, orNoHost(std::move(config.host))),
      platform_(config.platform ? std::move(config.platform)
                                : std::make_unique<RecordingPlatform>()),
      random_(config.seed),
      stage_(trace_),
      input_(screen_, stage_),
      nodeServices_{trace_, stats_, input_, stage_,
                    [this](const std::string& picture) { return textures_.size(picture); }},
      capture_(trace_, files_, stage_, screen_, textures_),
      contentServices_{files_, layouts_} {
  Engine* expected = nullptr;
  // The exchange succeeds only while no engine is current, so a second engine never displaces the
  // first.
  const bool first = currentEngine.compare_exchange_strong(expected, this);
  assert(first && "one engine at a time");
  (void)first;
  logToTrace(&trace_);
  NodeServices::install(&nodeServices_);
  ContentServices::install(&contentServices_);
  trace_.setClock([this] { return stage_.now(); });
  for (auto& sink : config.traceSinks) trace_.addSink(std::move(sink));
  screen_.setFrameSize(config.frame);
  // The error code keeps a failed creation from throwing; the result is not looked at.
  std::error_code ec;
  std::filesystem::create_directories(config.writable, ec);
  capture_.removeLeftovers();
  // settings_ is null up to this point, and the flush hook, the destructor and settings()
  // dereference it unchecked.
  settings_ = std::make_unique<Settings>(config.writable / config.settingsFile, trace_,
                                         config.settingsDurability);
  stage_.attachInput(input_);
  // Captures first: their completion calls may write settings.
  stage_.addFrameEndHook([this] { capture_.finishFrame(); });
  stage_.addFrameEndHook([this] { settings_->flushWhenDue(); });
  stage_.addFrameEndHook([this] { layoutsAhead_.step(); });
}

Engine::~Engine() {
  // The stage goes first, while the services and settings are still in place, so that whatever its
  // shutdown changes in the settings is included in the flush. The global pointers are cleared
  // before the members they point to are destroyed.
  stage_.shutDown();
  settings_->flush();
  ContentServices::install(nullptr);
  NodeServices::install(nullptr);
  logToTrace(nullptr);
  currentEngine.store(nullptr);
}

// Needs a living engine; code that may run without one asks currentOrNull() instead.
Engine& Engine::current() {
  Engine* engine = currentEngine.load();
  assert(engine != nullptr && "no engine context");
  return *engine;
}

Engine* Engine::currentOrNull() {
  return currentEngine.load();
}

void Engine::openUrl(const std::string& url) {
  trace_.emit("url", {{"url", url}});
  platform_->openUrl(url);
}

void Engine::exitProcess(int status) {
  // The game is over at once: no frame, touch or key follows, and the trace ends here.
  trace_.emit("exit", {{"status", static_cast<std::int64_t>(status)}});
  stage_.end();
  settings_->flush();
  // Closed after the flush because the settings hold this trace and may still report to it. A
  // platform that only records the request returns, and the engine is then destroyed in the usual
  // way.
  trace_.close();
  platform_->exitProcess(status);
}

}  // namespace engine
