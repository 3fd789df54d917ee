// Java strings as UTF-8 text.
#pragma once

#include <jni.h>

#include <string>

namespace jni {

// The string's characters as UTF-8 (not the JVM's modified form, which a JSON reader
// rejects for characters beyond the basic plane); a lone surrogate becomes U+FFFD.
std::string utf8FromJava(JNIEnv& env, jstring text);

}  // namespace jni
