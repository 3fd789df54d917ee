// Layout files already parsed, by their content: a scene that loads a file's tree and then its
// timeline, or a scene built again, parses each file once. Keeps the last few files.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

struct json_t;

namespace engine {

struct Clip;

class LayoutCache {
 public:
  static constexpr std::size_t kFilesKept = 24;

  LayoutCache();
  ~LayoutCache();
  LayoutCache(const LayoutCache&) = delete;
  LayoutCache& operator=(const LayoutCache&) = delete;

  // The checked top-level object of a layout file with this text, held for the caller even
  // if the cache lets go of it meanwhile; throws DataError for a malformed one (not kept).
  std::shared_ptr<json_t> document(const std::string& text);
  // The clips of that file's timeline, read once; throws DataError.
  std::shared_ptr<const std::vector<Clip>> clips(const std::string& text);
  // Whether a file with this text is held parsed.
  bool holds(const std::string& text) const;

 private:
  struct Entry;
  Entry& entry(const std::string& text);
  std::list<Entry>::const_iterator find(std::size_t hash, const std::string& text) const;

  std::list<Entry> entries_;  // the most recently used first
};

}  // namespace engine
