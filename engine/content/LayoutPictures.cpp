// The pictures a layout file names, read from its parsed document without building its tree.
#include <jansson.h>

#include <algorithm>

#include "engine/basics/AssetName.hpp"
#include "engine/basics/Files.hpp"
#include "engine/basics/JsonFields.hpp"
#include "engine/content/ContentServices.hpp"
#include "engine/content/Layout.hpp"
#include "engine/content/LayoutCache.hpp"
#include "engine/content/LayoutPictureWalk.hpp"
#include "engine/motion/TimelineClip.hpp"

namespace engine {

namespace {

// Names outside the assets are left out, as loading refuses them.
void addOnce(std::vector<std::string>& pictures, const std::string& picture) {
  if (!picture.empty() && insideAssets(picture) &&
      std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
    pictures.push_back(picture);
}

// The pictures of a node and its children, and the files of the layouts nested in them.
void readNode(json_t* node, std::vector<std::string>& pictures, std::vector<std::string>& nested) {
  if (!json_is_object(node)) return;
  if (const char* picture = json_string_value(json_object_get(node, "picture")))
    addOnce(pictures, picture);
  const char* kind = json_string_value(json_object_get(node, "kind"));
  const char* file = json_string_value(json_object_get(node, "file"));
  if (kind != nullptr && file != nullptr && std::string(kind) == "layout") addOnce(nested, file);
  json_t* children = json_object_get(node, "children");
  for (std::size_t i = 0; i < json_array_size(children); ++i)
    readNode(json_array_get(children, i), pictures, nested);
}

}  // namespace

LayoutPictureWalk::LayoutPictureWalk(const std::string& file) : files_{file} {}

bool LayoutPictureWalk::readNext() {
  if (done()) return false;
  ContentServices& content = ContentServices::current();
  const auto text = content.files.readText(files_[next_++]);
  if (!text) return true;
  try {
    const auto document = content.layouts.document(*text);
    readNode(json_object_get(document.get(), "root"), pictures_, files_);
    for (const Clip& clip : *content.layouts.clips(*text))
      for (const Track& track : clip.tracks)
        if (track.property == TrackProperty::Picture)
          for (const Keyframe& key : track.keys)
            if (const auto* picture = std::get_if<std::string>(&key.value))
              addOnce(pictures_, *picture);
  } catch (const DataError&) {
    // A malformed file says so when it is loaded.
  }
  return true;
}

std::vector<std::string> Layout::pictures(const std::string& file) {
  LayoutPictureWalk walk(file);
  while (walk.readNext()) {
  }
  return walk.pictures();
}

}  // namespace engine
