// The parsed-layout cache.
#include "engine/content/LayoutCache.hpp"

#include <functional>

#include "engine/basics/JsonFields.hpp"
#include "engine/content/LayoutReaders.hpp"

namespace engine {

struct LayoutCache::Entry {
  std::size_t hash = 0;
  std::string text;
  JsonRef document;
  std::shared_ptr<const std::vector<Clip>> clips;
};

LayoutCache::LayoutCache() = default;
LayoutCache::~LayoutCache() = default;

LayoutCache::Entry& LayoutCache::entry(const std::string& text) {
  const std::size_t hash = std::hash<std::string>{}(text);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->hash != hash || it->text != text) continue;
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front();
  }
  JsonRef document = parseJson(text);
  JsonFields top(document.get(), "the file");
  top.object("root");
  top.object("timeline");
  top.finish();
  entries_.push_front({hash, text, std::move(document), nullptr});
  if (entries_.size() > kFilesKept) entries_.pop_back();
  return entries_.front();
}

bool LayoutCache::holds(const std::string& text) const {
  const std::size_t hash = std::hash<std::string>{}(text);
  for (const Entry& held : entries_)
    if (held.hash == hash && held.text == text) return true;
  return false;
}

std::shared_ptr<json_t> LayoutCache::document(const std::string& text) {
  return std::shared_ptr<json_t>(json_incref(entry(text).document.get()), json_decref);
}

std::shared_ptr<const std::vector<Clip>> LayoutCache::clips(const std::string& text) {
  Entry& found = entry(text);
  if (!found.clips) {
    json_t* timeline = json_object_get(found.document.get(), "timeline");
    found.clips = std::make_shared<const std::vector<Clip>>(timeline ? readClips(timeline)
                                                                     : std::vector<Clip>{});
  }
  return found.clips;
}

}  // namespace engine
