// The JVM host channel.
#include "platform/jni/JniHostChannel.hpp"

#include <jni.h>

#include "engine/basics/Log.hpp"
#include "platform/jni/JvmLink.hpp"

namespace jni {

namespace {

void callHost(JNIEnv& env, jclass host, jmethodID receiver, const std::string& text) {
  // The text is ASCII (the bridge escapes everything else), so it is valid for the JVM as is.
  jstring message = env.NewStringUTF(text.c_str());
  if (message == nullptr) {
    env.ExceptionClear();
    return;
  }
  env.CallStaticVoidMethod(host, receiver, message);
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    engine::logText("bridge: the host's receiver threw an exception");
  }
  env.DeleteLocalRef(message);
}

// The NDK's jni.h types the environment argument differently from the JDK's.
bool attach(JavaVM& vm, JNIEnv*& env) {
#ifdef __ANDROID__
  return vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
#else
  return vm.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK;
#endif
}

}  // namespace

void JniHostChannel::deliver(const std::string& text) {
  JavaVM* vm = JvmLink::vm();
  jclass host = JvmLink::hostClass();
  jmethodID receiver = JvmLink::receiver();
  if (vm == nullptr || host == nullptr || receiver == nullptr) return;
  JNIEnv* env = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) {
    callHost(*env, host, receiver, text);
  } else if (status == JNI_EDETACHED && attach(*vm, env)) {
    callHost(*env, host, receiver, text);
    vm->DetachCurrentThread();
  }
}

}  // namespace jni
