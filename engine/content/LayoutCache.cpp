// The parsed-layout cache.
#include "engine/content/LayoutCache.hpp"

#include <algorithm>
#include <functional>

#include "engine/basics/JsonFields.hpp"
#include "engine/content/LayoutReaders.hpp"

namespace engine {

// Keeps parsed layout files keyed by their full text, so changed text is simply another entry.
// document and clips both go through entry, which finds or parses the file and moves it to the
// front of the list; the back is the least recently used. holds only looks and leaves the order
// alone.
struct LayoutCache::Entry {
  std::size_t hash = 0;
  std::string text;
  JsonRef document;
  std::shared_ptr<const std::vector<Clip>> clips;
};

LayoutCache::LayoutCache() = default;
LayoutCache::~LayoutCache() = default;

std::list<LayoutCache::Entry>::const_iterator LayoutCache::find(std::size_t hash,
                                                                const std::string& text) const {
  // The hash rules out most entries cheaply; the text comparison decides, so two texts with equal
  // hashes stay apart.
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& held) { return held.hash == hash && held.text == text; });
}

LayoutCache::Entry& LayoutCache::entry(const std::string& text) {
  const std::size_t hash = std::hash<std::string>{}(text);
  if (const auto held = find(hash, text); held != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, held);
    return entries_.front();
  }
  // Parsing and checking come before the insertion, so a DataError leaves the cache as it was.
  JsonRef document = parseJson(text);
  JsonFields top(document.get(), "the file");
  top.object("root");
  top.object("timeline");
  top.finish();
  entries_.push_front({hash, text, std::move(document), nullptr});
  // The 25th file pushes out the one at the back, never the one just added.
  if (entries_.size() > kFilesKept) entries_.pop_back();
  return entries_.front();
}

bool LayoutCache::holds(const std::string& text) const {
  return find(std::hash<std::string>{}(text), text) != entries_.end();
}

std::shared_ptr<json_t> LayoutCache::document(const std::string& text) {
  // The caller gets its own count on the document, given back by json_decref.
  return std::shared_ptr<json_t>(json_incref(entry(text).document.get()), json_decref);
}

std::shared_ptr<const std::vector<Clip>> LayoutCache::clips(const std::string& text) {
  Entry& found = entry(text);
  // Null means not read yet. A file without a timeline stores an empty list, so it is not looked
  // up again; if readClips throws, the next call tries anew.
  if (!found.clips) {
    json_t* timeline = json_object_get(found.document.get(), "timeline");
    found.clips = std::make_shared<const std::vector<Clip>>(timeline ? readClips(timeline)
                                                                     : std::vector<Clip>{});
  }
  return found.clips;
}

}  // namespace engine
