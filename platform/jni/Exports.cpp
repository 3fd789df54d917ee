// The library's entry points for the JVM and the host's native activity.
#include <jni.h>

#include <cstdio>
#include <exception>
#include <string>

#include "bridge/NDKHelper.hpp"
#include "engine/Log.hpp"
#include "platform/jni/JavaText.hpp"
#include "platform/jni/LibraryRuntime.hpp"

namespace {

JavaVM* vmOf(JNIEnv& env) {
  JavaVM* vm = nullptr;
  return env.GetJavaVM(&vm) == JNI_OK ? vm : nullptr;
}

// The platform's log for debug lines, by tag.
void logDebug(const char* tag, const char* text) {
  std::fprintf(stderr, "D/%s: %s\n", tag, text);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jni::LibraryRuntime::of(*vm);
  return JNI_VERSION_1_6;
}

// Called once by the host's native activity: starts the game.
JNIEXPORT void panfable_native_start(JNIEnv* env) {
  logDebug("main", "panfable_native_start");
  if (JavaVM* vm = vmOf(*env)) jni::LibraryRuntime::of(*vm).startApplication();
}

JNIEXPORT void JNICALL Java_com_Quillmoor_Panfable_AndroidNDKHelper_CPPNativeCallHandler(
    JNIEnv* env, jobject, jstring message) {
  JavaVM* vm = vmOf(*env);
  if (vm == nullptr || message == nullptr) return;
  try {
    jni::LibraryRuntime& runtime = jni::LibraryRuntime::of(*vm);
    NDKHelper::ReceiveMessage(jni::utf8FromJava(*env, message));
    runtime.flushSettings();
  } catch (const std::exception& fault) {
    engine::logText(std::string("bridge: an incoming message failed: ") + fault.what());
  }
}

}  // extern "C"
