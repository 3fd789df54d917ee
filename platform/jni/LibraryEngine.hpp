// The library's one engine as the bridge's entry sees it: the game's while SDL_main plays,
// else a stand-by engine made for messages that arrive between games, so that their settings
// still reach the store.
#pragma once

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "engine/context/Engine.hpp"

namespace jni {

class LibraryEngine {
 public:
  static LibraryEngine& get();

  // An incoming message, on the caller's thread, handled by whichever engine stands.
  void receive(const std::string& text);
  // Held by SDL_main while it makes or tears down the game's engine: no message is handled
  // meanwhile, and the stand-by engine is gone once it is taken.
  std::unique_lock<std::shared_mutex> takeOver();

 private:
  std::shared_mutex mutex_;
  std::unique_ptr<engine::Engine> standby_;
};

}  // namespace jni
