// Settings store: a JSON object on disk, replaced atomically on every flush.
#include "engine/basics/Settings.hpp"

#include <fcntl.h>
#include <jansson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/basics/Log.hpp"
#include "engine/basics/ReplaceFile.hpp"
#include "engine/basics/Trace.hpp"

namespace engine {

namespace {

template <typename T>
T read(const std::map<std::string, Settings::Value>& values, const std::string& key, T fallback) {
  const auto it = values.find(key);
  if (it == values.end() || !std::holds_alternative<T>(it->second)) return fallback;
  return std::get<T>(it->second);
}

TraceValue toTrace(const Settings::Value& value) {
  return std::visit([](const auto& v) -> TraceValue { return v; }, value);
}

constexpr const char* kWritingSuffix = ".writing";
constexpr std::int64_t kMostFramesBetweenTries = 256;

enum class StoreFile { Missing, CannotOpen, NotAStoreFile, Read };

// Reads only a regular file, and only up to the size limit: a pipe or a device is never
// waited on or read without end.
StoreFile readStoreFile(const std::filesystem::path& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? StoreFile::Missing : StoreFile::CannotOpen;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > static_cast<off_t>(Settings::kMostStoreBytes)) {
    ::close(fd);
    return StoreFile::NotAStoreFile;
  }
  text.resize(Settings::kMostStoreBytes + 1);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(done);
  return done > Settings::kMostStoreBytes ? StoreFile::NotAStoreFile : StoreFile::Read;
}

}  // namespace

Settings::Settings(std::filesystem::path file, Trace& trace, Durability durability)
    : file_(std::move(file)), trace_(trace), durability_(durability) {
  load();
}

Settings::~Settings() {
  flush();
}

std::string Settings::encode(const std::map<std::string, Settings::Value>& values) {
  json_t* root = json_object();
  for (const auto& [key, value] : values) {
    json_t* v = std::visit(
        [](const auto& x) -> json_t* {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, bool>) return json_boolean(x);
          if constexpr (std::is_same_v<X, std::int64_t>) return json_integer(x);
          if constexpr (std::is_same_v<X, double>) return json_real(x);
          if constexpr (std::is_same_v<X, std::string>) return json_stringn(x.data(), x.size());
        },
        value);
    json_object_set_new(root, key.c_str(), v);
  }
  std::unique_ptr<char, decltype(&std::free)> text(
      json_dumps(root, JSON_INDENT(1) | JSON_SORT_KEYS), &std::free);
  json_decref(root);
  return text ? std::string(text.get()) + "\n" : std::string("{}\n");
}

namespace {

// Reads the members of a JSON object; false when one is of no store type.
bool readMembers(json_t* root, std::map<std::string, Settings::Value>& out) {
  bool whole = true;
  const char* key;
  json_t* value;
  json_object_foreach(root, key, value) {
    if (json_is_boolean(value))
      out[key] = json_is_true(value);
    else if (json_is_integer(value))
      out[key] = static_cast<std::int64_t>(json_integer_value(value));
    else if (json_is_real(value))
      out[key] = json_real_value(value);
    else if (json_is_string(value))
      out[key] = std::string(json_string_value(value), json_string_length(value));
    else
      whole = false;
  }
  return whole;
}

json_t* loadJson(const std::string& text, json_error_t& error) {
  // Strings may hold NUL bytes; encode() writes them as \u0000.
  return json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error);
}

// The members before the damage of a cut-off or garbled object: the text up to the last
// member boundary before the fault, closed again. A few cuts, each further back.
json_t* loadUndamagedPart(const std::string& text, std::size_t fault) {
  constexpr int kMostCuts = 16;
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '{') return nullptr;
  for (int cut = 0; cut < kMostCuts && fault > 0; ++cut) {
    const std::size_t comma = text.rfind(',', fault - 1);
    if (comma == std::string::npos) return nullptr;
    json_error_t error;
    if (json_t* root = loadJson(text.substr(0, comma) + "}", error)) return root;
    fault = comma;
  }
  return nullptr;
}

}  // namespace

bool Settings::parse(const std::string& text, std::map<std::string, Value>& out) {
  json_error_t error;
  json_t* root = loadJson(text, error);
  const bool parsed = root != nullptr;
  if (!parsed)
    root = loadUndamagedPart(
        text, std::min(text.size(), static_cast<std::size_t>(std::max(error.position, 0))));
  if (root == nullptr) return false;
  const bool whole = json_is_object(root) && readMembers(root, out) && parsed;
  json_decref(root);
  return whole;
}

void Settings::load() {
  removeLeftover(file_, kWritingSuffix);
  std::string text;
  switch (readStoreFile(file_, text)) {
    case StoreFile::Missing:
      return;
    case StoreFile::CannotOpen:
      // Not ours to replace: perhaps another user's, or a folder not yet ready.
      detached_ = true;
      logText("settings: cannot open " + file_.string() + " (" + std::strerror(errno) +
              "); running on defaults and leaving the file as it is");
      return;
    case StoreFile::NotAStoreFile:
      setAside("is not a regular file of at most " + std::to_string(kMostStoreBytes) + " bytes");
      return;
    case StoreFile::Read:
      break;
  }
  if (parse(text, values_)) return;
  setAside(values_.empty()
               ? "could not be read"
               : "could be read only in part; " + std::to_string(values_.size()) + " values kept");
  dirty_ = !values_.empty();  // what was kept is written anew
}

void Settings::setAside(const std::string& why) {
  // Keep the file for inspection; the store goes on with what could be read.
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".unreadable-" + std::to_string(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
  }
  std::filesystem::rename(file_, aside, ec);
  logText("settings: " + file_.string() + " " + why + "; set aside as " + aside.string() +
          (values_.empty() ? ", starting empty" : ""));
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  std::lock_guard lock(mutex_);
  return read<bool>(values_, key, fallback);
}

std::int64_t Settings::getInt(const std::string& key, std::int64_t fallback) const {
  std::lock_guard lock(mutex_);
  return read<std::int64_t>(values_, key, fallback);
}

double Settings::getFloat(const std::string& key, double fallback) const {
  std::lock_guard lock(mutex_);
  return read<double>(values_, key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  std::lock_guard lock(mutex_);
  return read<std::string>(values_, key, fallback);
}

void Settings::setBool(const std::string& key, bool value) {
  set(key, value);
}
void Settings::setInt(const std::string& key, std::int64_t value) {
  set(key, value);
}
void Settings::setFloat(const std::string& key, double value) {
  set(key, value);
}
void Settings::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

void Settings::set(const std::string& key, Value value) {
  {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    dirty_ = true;
  }
  trace_.emit("set", {{"key", key}, {"value", toTrace(value)}});
}

void Settings::flush() {
  std::lock_guard flushing(flushMutex_);  // one writer of the file at a time
  write();
}

void Settings::flushWhenDue() {
  std::lock_guard flushing(flushMutex_);
  if (framesToWait_ > 0) {
    --framesToWait_;
    return;
  }
  write();
}

void Settings::write() {
  if (detached_) return;
  std::string text;
  {
    std::lock_guard lock(mutex_);
    if (!dirty_) return;
    text = encode(values_);
    dirty_ = false;
  }
  // Keys set again to the values they had: the file holds these very bytes already.
  if (text == written_) return;
  const Sync sync = durability_ == Durability::Synced ? Sync::Yes : Sync::No;
  if (replaceFile(file_, kWritingSuffix, text, sync)) {
    written_ = std::move(text);
    failures_ = 0;
    framesToWait_ = 0;
    return;
  }
  {
    std::lock_guard lock(mutex_);
    dirty_ = true;  // tried again later
  }
  // One line for a run of failures; the waits between tries double up to a few seconds.
  if (failures_ == 0)
    logText("settings: could not write " + file_.string() + " (" + std::strerror(errno) +
            "); trying again, less often while it fails");
  framesToWait_ = std::min(kMostFramesBetweenTries, std::int64_t{1} << std::min(failures_, 16));
  ++failures_;
}

}  // namespace engine
