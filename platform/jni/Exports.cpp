// The library's entry points: SDL's phone activity calls SDL_main, the JVM JNI_OnLoad, the
// host class its native method.
#include <SDL2/SDL.h>
#include <jni.h>

#include <atomic>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "engine/basics/Log.hpp"
#include "platform/jni/JavaText.hpp"
#include "platform/jni/JvmLink.hpp"
#include "platform/jni/LibraryEngine.hpp"
#include "platform/jni/PhoneGame.hpp"
#include "platform/runner/RunnerOptions.hpp"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jni::JvmLink::keep(*vm, *env);
  return JNI_VERSION_1_6;
}

// Plays the game on the calling thread until it ends; the desktop program's options.
JNIEXPORT int SDL_main(int argc, char* argv[]) {
  static std::atomic<bool> playing{false};
  if (playing.exchange(true)) {
    engine::logText("SDL_main: the game is already playing");
    return 1;
  }
  struct Done {
    ~Done() { playing.store(false); }
  } done;
  SDL_SetMainReady();
  // The back key is the game's (it asks whether to leave), not the system's; landscape only.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  std::vector<std::string> args;  // argv[0] is the program's name
  for (int i = 1; i < argc && argv != nullptr; ++i) args.emplace_back(argv[i]);
  std::string error;
  const auto options = runner::parseOptions(args, error);
  if (!options) {
    engine::logText("SDL_main: " + error);
    return 2;
  }
  if (options->help) {
    std::cout << runner::usage();
    return 0;
  }
  try {
    return jni::playOnPhone(*options);
  } catch (const std::exception& fault) {
    engine::logText(std::string("SDL_main: the game stopped: ") + fault.what());
    return 1;
  }
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_AndroidNDKHelper_CPPNativeCallHandler(
    JNIEnv* env, jobject, jstring message) {
  if (message == nullptr) return;
  try {
    jni::LibraryEngine::get().receive(jni::utf8FromJava(*env, message));
  } catch (const std::exception& fault) {
    engine::logText(std::string("bridge: an incoming message failed: ") + fault.what());
  }
}

}  // extern "C"
