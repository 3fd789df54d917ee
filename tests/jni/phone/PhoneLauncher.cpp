// A test's stand-in for SDL's phone activity: from Java it runs libpanfable.so's SDL_main on
// the calling thread, and pushes the events SDL's phone backend delivers (fingers with the
// mouse events SDL makes up from them, the back key, the app's trips to the background, lost
// textures, low memory, quit).
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <jni.h>

#include <string>
#include <vector>

namespace {

using Main = int (*)(int, char**);

std::string utf8(JNIEnv* env, jstring text) {
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string out = chars != nullptr ? chars : "";
  if (chars != nullptr) env->ReleaseStringUTFChars(text, chars);
  return out;
}

void push(SDL_Event event) {
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

void pushType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  push(event);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_runMain(JNIEnv* env, jclass,
                                                                         jstring library,
                                                                         jobjectArray args) {
  void* handle = dlopen(utf8(env, library).c_str(), RTLD_NOW | RTLD_NOLOAD);
  Main main = handle != nullptr ? reinterpret_cast<Main>(dlsym(handle, "SDL_main")) : nullptr;
  if (main == nullptr) return -1;
  std::vector<std::string> texts;
  for (jsize i = 0; i < env->GetArrayLength(args); ++i)
    texts.push_back(utf8(env, static_cast<jstring>(env->GetObjectArrayElement(args, i))));
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const int status = main(static_cast<int>(texts.size()), argv.data());
  dlclose(handle);
  return status;
}

// kind: 0 down, 1 move, 2 up; x and y are fractions of the window.
JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushFinger(JNIEnv*, jclass,
                                                                            jint kind, jlong finger,
                                                                            jfloat x, jfloat y) {
  static const Uint32 fingerTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
  SDL_Event touch{};
  touch.type = fingerTypes[kind];
  touch.tfinger.touchId = 1;
  touch.tfinger.fingerId = finger;
  touch.tfinger.x = x;
  touch.tfinger.y = y;
  touch.tfinger.pressure = 1;
  push(touch);
  // What SDL makes up from the first finger for programs that only read the mouse.
  int width = 0, height = 0;
  if (SDL_Window* window = SDL_GetMouseFocus()) SDL_GetWindowSize(window, &width, &height);
  SDL_Event mouse{};
  if (kind == 1) {
    mouse.type = SDL_MOUSEMOTION;
    mouse.motion.which = SDL_TOUCH_MOUSEID;
    mouse.motion.x = static_cast<int>(x * width);
    mouse.motion.y = static_cast<int>(y * height);
  } else {
    mouse.type = kind == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = static_cast<int>(x * width);
    mouse.button.y = static_cast<int>(y * height);
  }
  push(mouse);
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushBackKey(JNIEnv*, jclass,
                                                                             jboolean down) {
  SDL_Event key{};
  key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  key.key.keysym.sym = SDLK_AC_BACK;
  push(key);
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushBackground(JNIEnv*, jclass) {
  pushType(SDL_APP_WILLENTERBACKGROUND);
  pushType(SDL_APP_DIDENTERBACKGROUND);
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushForeground(JNIEnv*, jclass) {
  pushType(SDL_APP_WILLENTERFOREGROUND);
  pushType(SDL_APP_DIDENTERFOREGROUND);
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushTexturesLost(JNIEnv*, jclass) {
  pushType(SDL_APP_LOWMEMORY);
  pushType(SDL_RENDER_TARGETS_RESET);
  pushType(SDL_RENDER_DEVICE_RESET);
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_PhoneLauncher_pushQuit(JNIEnv*, jclass) {
  pushType(SDL_QUIT);
}

}  // extern "C"
