// The JVM host channel.
#include "platform/jni/JniHostChannel.hpp"

#include "engine/Log.hpp"

namespace jni {

namespace {

constexpr const char* kHostClass = "com/Quillmoor/Panfable/AndroidNDKHelper";
constexpr const char* kReceiver = "RecieveCppMessage";
constexpr const char* kReceiverSignature = "(Ljava/lang/String;)V";

// A local reference released when it goes out of scope.
template <typename T>
class LocalRef {
 public:
  LocalRef(JNIEnv& env, T ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_ != nullptr) env_.DeleteLocalRef(ref_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  T get() const { return ref_; }

 private:
  JNIEnv& env_;
  T ref_;
};

void callHost(JNIEnv& env, const std::string& text) {
  const LocalRef<jclass> host(env, env.FindClass(kHostClass));
  const jmethodID receiver =
      host.get() ? env.GetStaticMethodID(host.get(), kReceiver, kReceiverSignature) : nullptr;
  if (receiver == nullptr) {
    env.ExceptionClear();
    return;
  }
  // The text is ASCII (the bridge escapes everything else), so it is valid for the JVM as is.
  const LocalRef<jstring> message(env, env.NewStringUTF(text.c_str()));
  if (message.get() == nullptr) {
    env.ExceptionClear();
    return;
  }
  env.CallStaticVoidMethod(host.get(), receiver, message.get());
  if (env.ExceptionCheck()) {
    env.ExceptionClear();
    engine::logText("bridge: the host's receiver threw an exception");
  }
}

}  // namespace

void JniHostChannel::deliver(const std::string& text) {
  JNIEnv* env = nullptr;
  const jint status = vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) {
    callHost(*env, text);
  } else if (status == JNI_EDETACHED &&
             vm_.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
    callHost(*env, text);
    vm_.DetachCurrentThread();
  }
}

}  // namespace jni
