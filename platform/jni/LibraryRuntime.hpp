// What the library runs on when a JVM loads it with no other platform around it: the engine
// context, talking to the host through the JVM, and the application object.
#pragma once

#include <jni.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/Application.hpp"
#include "engine/Engine.hpp"

namespace jni {

class LibraryRuntime {
 public:
  explicit LibraryRuntime(JavaVM& vm);

  // The library's one runtime, made by the first call. It is never torn down: the JVM may
  // still be running threads inside the library while the process ends.
  static LibraryRuntime& of(JavaVM& vm);

  // Creates the application object and launches it; later calls do nothing.
  void startApplication();
  // Writes settings that are still pending: no frame loop does it here.
  void flushSettings();

  // PANFABLE_WRITABLE_DIR, else the user's data folder for the game.
  static std::filesystem::path writableFolder();

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::once_flag started_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace jni
