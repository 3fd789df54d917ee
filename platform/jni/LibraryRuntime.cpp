// The library's runtime under a JVM.
#include "platform/jni/LibraryRuntime.hpp"

#include <cstdlib>

#include "app/PanfableApp.hpp"
#include "platform/jni/JniHostChannel.hpp"
#include "platform/sim/AssetRoot.hpp"

namespace jni {

namespace {

// Builds the engine from an asset root, a writable folder and a JVM host channel, and launches the
// application on request. The constructor makes the engine, so it already stands when
// startApplication runs. An unset variable reads as an empty path, which lets writableFolder fall
// through to its next choice.
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path LibraryRuntime::writableFolder() {
  if (auto folder = fromEnvironment("PANFABLE_WRITABLE_DIR"); !folder.empty()) return folder;
  // With /data here the result is /data/panfable; a relative or unset value is passed over.
  if (auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "panfable";
  if (auto home = fromEnvironment("HOME"); home.is_absolute())
    return home / ".local" / "share" / "panfable";
  return std::filesystem::temp_directory_path() / "panfable";
}

LibraryRuntime::LibraryRuntime(JavaVM& vm) {
  engine::EngineConfig config;
  config.assets = sim::defaultAssetRoot();
  config.writable = writableFolder();
  config.host = std::make_unique<JniHostChannel>(vm);
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

LibraryRuntime& LibraryRuntime::of(JavaVM& vm) {
  // The VM counts only in the call that makes the runtime; later calls get the same one whatever
  // they pass.
  static LibraryRuntime& runtime = *std::make_unique<LibraryRuntime>(vm).release();
  return runtime;
}

void LibraryRuntime::startApplication() {
  // Callers that arrive during the launch wait for it to end; if it throws, the next call tries
  // again.
  std::call_once(started_, [this] {
    app_ = makePanfableApp();
    app_->launch();
    flushSettings();
  });
}

void LibraryRuntime::flushSettings() {
  engine_->settings().flush();
}

}  // namespace jni
