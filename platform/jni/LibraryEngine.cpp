// The engine the bridge's entry hands messages to.
#include "platform/jni/LibraryEngine.hpp"

#include "bridge/NDKHelper.hpp"
#include "platform/jni/JniHostChannel.hpp"
#include "platform/jni/PhoneFolders.hpp"
#include "platform/runner/AssetRoot.hpp"

namespace jni {

LibraryEngine& LibraryEngine::get() {
  // Never torn down: the JVM may still run threads inside the library while the process ends.
  static LibraryEngine& library = *std::make_unique<LibraryEngine>().release();
  return library;
}

void LibraryEngine::receive(const std::string& text) {
  for (;;) {
    {
      std::shared_lock<std::shared_mutex> reading(mutex_);
      if (engine::Engine* engine = engine::Engine::currentOrNull()) {
        NDKHelper::ReceiveMessage(text);
        // The game's frames write pending settings; the stand-by engine has no frames.
        if (standby_) engine->settings().flush();
        return;
      }
    }
    std::unique_lock<std::shared_mutex> making(mutex_);
    if (engine::Engine::currentOrNull() != nullptr) continue;
    engine::EngineConfig config;
    config.assets = runner::defaultAssetRoot();
    config.writable = writableFolder();
    config.host = std::make_unique<JniHostChannel>();
    standby_ = std::make_unique<engine::Engine>(std::move(config));
  }
}

std::unique_lock<std::shared_mutex> LibraryEngine::takeOver() {
  std::unique_lock<std::shared_mutex> hold(mutex_);
  standby_.reset();
  return hold;
}

}  // namespace jni
