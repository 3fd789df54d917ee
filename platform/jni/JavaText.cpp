// UTF-16 from the JVM to UTF-8.
#include "platform/jni/JavaText.hpp"

#include <vector>

namespace jni {

namespace {

// Copies a Java string's UTF-16 units into a buffer, joins surrogate pairs into one code point and
// appends each code point as one to four UTF-8 bytes. The encoder does no checking of its own, so
// utf8FromJava replaces lone surrogates before calling it.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isHigh(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::string utf8FromJava(JNIEnv& env, jstring text) {
  const jsize length = env.GetStringLength(text);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  env.GetStringRegion(text, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
      appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      // The low half is used up; without this step it would come round again as a lone surrogate.
      ++i;
    } else {
      appendUtf8(out, isHigh(u) || isLow(u) ? char32_t(0xFFFD) : char32_t(u));
    }
  }
  return out;
}

}  // namespace jni
