// What the library keeps of the JVM that loaded it: the VM and the host class, found once
// when the library is loaded (a thread that SDL or the game starts later cannot find the
// app's classes by name).
#pragma once

#include <jni.h>

namespace jni {

class JvmLink {
 public:
  // From JNI_OnLoad, on the thread that loads the library. Without the host class it logs
  // one line, and messages to the host are dropped from then on.
  static void keep(JavaVM& vm, JNIEnv& env);

  static JavaVM* vm();
  // A global reference, or nothing.
  static jclass hostClass();
  // The host class's static receiver of outgoing messages, or nothing.
  static jmethodID receiver();
};

}  // namespace jni
