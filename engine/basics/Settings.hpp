// The persistent key-value store: typed values by key, kept in one file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class Trace;

class Settings {
 public:
  using Value = std::variant<bool, std::int64_t, double, std::string>;

  // Synced: a write is on the disk before flush() returns, so that it outlasts a power cut.
  // Unsynced: the file is still replaced whole, without the wait; for a folder that goes when
  // the process ends.
  enum class Durability { Synced, Unsynced };

  // Opens the store kept in `file`. A file that is damaged, or is no regular file of at most
  // kMostStoreBytes, is set aside under a new name and the store keeps every value it could
  // read from it. A file that cannot be opened at all is left alone: the store then lives
  // in memory only and never writes.
  Settings(std::filesystem::path file, Trace& trace, Durability durability = Durability::Synced);
  ~Settings();  // writes what is pending

  bool getBool(const std::string& key, bool fallback) const;
  std::int64_t getInt(const std::string& key, std::int64_t fallback) const;
  double getFloat(const std::string& key, double fallback) const;
  std::string getString(const std::string& key, const std::string& fallback) const;

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, std::int64_t value);
  void setFloat(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);

  static constexpr std::size_t kMostStoreBytes = 1 << 20;

  // Writes the file if anything changed since the last write, and only when its text would
  // differ from what this store last wrote; atomic on disk.
  void flush();
  // The frame's flush: after a failed write the next tries wait 1, 2, 4 ... frames, up to
  // a few seconds, and a run of failures is logged once.
  void flushWhenDue();
  const std::filesystem::path& file() const { return file_; }

  // Reads a store file's values into `out`, every one that can be read, also from a cut-off
  // or garbled file; false when anything could not be read.
  static bool parse(const std::string& text, std::map<std::string, Value>& out);
  // The file's text for these values, as flush() writes it.
  static std::string encode(const std::map<std::string, Value>& values);

 private:
  void set(const std::string& key, Value value);
  void load();
  void setAside(const std::string& why);
  void write();  // under flushMutex_

  std::filesystem::path file_;
  Trace& trace_;
  Durability durability_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  std::string written_;    // the text of the last write that succeeded, under flushMutex_
  bool detached_ = false;  // the file could not be opened: memory only
  std::mutex flushMutex_;
  int failures_ = 0;               // failed writes in a row
  std::int64_t framesToWait_ = 0;  // before the frame's flush tries again
};

}  // namespace engine
