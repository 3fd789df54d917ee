// Settings store: a JSON object on disk, replaced atomically on every flush.
#include "engine/Settings.hpp"

#include <fcntl.h>
#include <jansson.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Log.hpp"
#include "engine/Trace.hpp"

namespace engine {

namespace {

// Keeps typed values in a map that is loaded from a JSON file at construction and written back by
// flush and by the destructor. Setters change memory alone and mark it dirty; the getters read
// under the same mutex and give the fallback when a key is absent or holds another type, so an
// integer 3 read as a float gives the fallback. A flush encodes a snapshot under that mutex and
// writes it after letting go, so readers and setters do not wait for the disk.
template <typename T>
T read(const std::map<std::string, Settings::Value>& values, const std::string& key, T fallback) {
  const auto it = values.find(key);
  if (it == values.end() || !std::holds_alternative<T>(it->second)) return fallback;
  return std::get<T>(it->second);
}

TraceValue toTrace(const Settings::Value& value) {
  return std::visit([](const auto& v) -> TraceValue { return v; }, value);
}

bool closeFile(int fd, bool sync) {
  // The sync comes first because it needs the open descriptor. Its result is held back so that the
  // close runs even after a failed sync.
  const bool synced = !sync || ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

Settings::Settings(std::filesystem::path file, Trace& trace, Durability durability)
    : file_(std::move(file)), trace_(trace), durability_(durability) {
  load();
}

Settings::~Settings() {
  flush();
}

// Each alternative keeps its own JSON type, which parse() relies on to restore it. Strings go in
// with their length, so a NUL byte inside does not end them.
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

// All or nothing: a null, an array or a nested object rejects the whole file and leaves `out`
// empty.
bool Settings::parse(const std::string& text, std::map<std::string, Value>& out) {
  json_error_t error;
  // Strings may hold NUL bytes; encode() writes them as \u0000.
  json_t* root = json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error);
  if (root == nullptr) return false;
  bool ok = json_is_object(root);
  const char* key;
  json_t* value;
  json_object_foreach(root, key, value) {
    if (!ok) break;
    if (json_is_boolean(value))
      out[key] = json_is_true(value);
    else if (json_is_integer(value))
      out[key] = static_cast<std::int64_t>(json_integer_value(value));
    else if (json_is_real(value))
      out[key] = json_real_value(value);
    else if (json_is_string(value))
      out[key] = std::string(json_string_value(value), json_string_length(value));
    else
      ok = false;
  }
  json_decref(root);
  if (!ok) out.clear();
  return ok;
}

// Runs from the constructor, before another thread can hold the object, and so takes no lock. A
// missing file is an ordinary first start with no values.
void Settings::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // An empty file is not valid JSON, so it is set aside too.
  if (in && parse(buffer.str(), values_)) return;
  // Keep the unreadable file for inspection and start afresh.
  std::filesystem::path aside;
  // Takes the first free number, so files set aside earlier are not overwritten.
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".unreadable-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file_, aside, ec);
  values_.clear();
  logText("settings: " + file_.string() + " could not be read; set aside as " + aside.string() +
          ", starting empty");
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
  // Emitted once the lock is released, so the trace's work does not hold up other users of the
  // settings.
  trace_.emit("set", {{"key", key}, {"value", toTrace(value)}});
}

// `flushMutex_` is taken before `mutex_` and held through the write, since two writers would share
// one temporary file.
void Settings::flush() {
  std::lock_guard flushing(flushMutex_);  // one writer of the file at a time
  std::string text;
  {
    std::lock_guard lock(mutex_);
    if (!dirty_) return;
    text = encode(values_);
    // Cleared under the lock that covers the snapshot: a value set during the write marks the
    // store dirty again and goes out with the next flush. Clearing it after the write would lose
    // that mark.
    dirty_ = false;
  }
  if (!writeFile(text)) {
    std::lock_guard lock(mutex_);
    dirty_ = true;  // try again at the next flush
    logText("settings: could not write " + file_.string());
  }
}

bool Settings::writeFile(const std::string& text) const {
  // Write a sibling, make it durable (when synced), then rename it over the store: a crash
  // leaves the old file or the new one, never a torn one.
  const bool sync = durability_ == Durability::Synced;
  // The temporary file sits in the same folder because a rename replaces a file in one step only
  // within one file system.
  std::filesystem::path temp = file_;
  temp += ".writing";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  // A write may take only part of the data: of 1000 bytes it may accept 600, and the next pass
  // sends the other 400.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // The contents are synced and closed before the rename, so the store's name does not point at
  // data that has yet to reach the disk.
  if (!closeFile(fd, sync) || std::rename(temp.c_str(), file_.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (!sync) return true;
  // Syncing the folder makes the rename itself durable. A bare file name has an empty parent,
  // hence the dot. The result is not passed on, as the new file is already in place.
  const int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) closeFile(dir, true);
  return true;
}

}  // namespace engine
