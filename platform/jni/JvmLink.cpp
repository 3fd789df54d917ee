// The JVM, the host class and its receiver, kept from the library's loading.
#include "platform/jni/JvmLink.hpp"

#include <atomic>

#include "engine/basics/Log.hpp"

namespace jni {

namespace {

// Looks up the host class and its static receiver and keeps them with the VM in atomics, which
// other threads read through the getters without a lock. The VM is stored first and stays
// available when the lookup fails; the other two then remain null, which readers have to check.
constexpr const char* kHostClass = "com/Quillmoor/Panfable/AndroidNDKHelper";
constexpr const char* kReceiver = "RecieveCppMessage";
constexpr const char* kReceiverSignature = "(Ljava/lang/String;)V";

std::atomic<JavaVM*> keptVm{nullptr};
std::atomic<jclass> keptClass{nullptr};
std::atomic<jmethodID> keptReceiver{nullptr};

}  // namespace

void JvmLink::keep(JavaVM& vm, JNIEnv& env) {
  keptVm.store(&vm);
  if (keptClass.load() != nullptr) return;
  jclass local = env.FindClass(kHostClass);
  jmethodID receiver =
      local != nullptr ? env.GetStaticMethodID(local, kReceiver, kReceiverSignature) : nullptr;
  // A failed lookup leaves a Java exception pending, which would otherwise surface in the code
  // that loads the library.
  if (env.ExceptionCheck()) env.ExceptionClear();
  if (local == nullptr || receiver == nullptr) {
    engine::logText(std::string("bridge: no host class ") + kHostClass + " with " + kReceiver +
                    "; messages to the host are dropped, the game plays on");
    if (local != nullptr) env.DeleteLocalRef(local);
    return;
  }
  // The local reference ends with this native call; the global one is valid on other threads and
  // keeps the class loaded, which the method ID depends on.
  keptClass.store(static_cast<jclass>(env.NewGlobalRef(local)));
  keptReceiver.store(receiver);
  env.DeleteLocalRef(local);
}

JavaVM* JvmLink::vm() {
  return keptVm.load();
}

jclass JvmLink::hostClass() {
  return keptClass.load();
}

jmethodID JvmLink::receiver() {
  return keptReceiver.load();
}

}  // namespace jni
