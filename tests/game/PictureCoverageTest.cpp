// Every picture the game can show is drawn art: each sprite of every layout names a picture,
// every picture named by a layout (its nodes and its clips' picture keys) or set by the code
// resolves through the search folders and decodes.
#include <gtest/gtest.h>
#include <jansson.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/TestEngine.hpp"

using testing_support::TestEngine;

namespace {

// The pictures the code sets by name rather than through a layout.
std::set<std::string> codePictures() {
  std::set<std::string> names = {"home.png",
                                 "next.png",
                                 "capture.png",
                                 "rateUs.png",
                                 "black.png",
                                 "soundOn.png",
                                 "soundOff.png",
                                 "adLoading/bg.png",
                                 "adLoading/title.png",
                                 "adLoading/loading.png"};
  // Adds each cell in its full and its small size: prefix "cake/0/item", category 2 and cell 5
  // give "cake/0/item2/5.png" and "cake/0/item2/small/5.png". Each cake stage thus yields 4 x 6 x
  // 2 = 48 names, and the ice cream 5 x 12 x 2 = 120.
  const auto cells = [&](const std::string& prefix, int categories, int cells) {
    for (int category = 0; category < categories; ++category)
      for (int cell = 0; cell < cells; ++cell)
        for (const char* folder : {"/", "/small/"})
          names.insert(prefix + std::to_string(category) + folder + std::to_string(cell) + ".png");
  };
  for (const char* stage : {"cake/0/item", "cake/1/item", "cake/2/item"}) cells(stage, 4, 6);
  cells("iceCream/item", 5, 12);
  return names;
}

// Walks the tree depth first. Jansson's getters accept null and its array loop runs zero times on
// a missing array, so a node without children simply ends the recursion.
void collectNode(json_t* node, const std::string& layout, std::set<std::string>& names) {
  const char* kind = json_string_value(json_object_get(node, "kind"));
  const char* picture = json_string_value(json_object_get(node, "picture"));
  if (picture)
    names.insert(picture);
  else if (kind && std::string(kind) == "sprite")  // noted as "layout.csb:node"
    names.insert(layout + ":" + json_string_value(json_object_get(node, "name")));
  size_t i;
  json_t* child;
  json_array_foreach(json_object_get(node, "children"), i, child) collectNode(child, layout, names);
}

// Only tracks on the "picture" property are read, as their key values are file names. A layout
// without a timeline passes null here and adds nothing.
void collectClips(json_t* timeline, std::set<std::string>& names) {
  size_t i, j, k;
  json_t *clip, *track, *key;
  json_array_foreach(json_object_get(timeline, "clips"), i, clip) {
    json_array_foreach(json_object_get(clip, "tracks"), j, track) {
      if (std::string(json_string_value(json_object_get(track, "property"))) != "picture") continue;
      json_array_foreach(json_object_get(track, "keys"), k, key)
          names.insert(json_string_value(json_object_get(key, "value")));
    }
  }
}

std::set<std::string> layoutPictures() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PANFABLE_ASSETS_DIR)) {
    if (entry.path().extension() != ".csb") continue;
    json_error_t error;
    json_t* file = json_load_file(entry.path().c_str(), 0, &error);
    EXPECT_NE(file, nullptr) << entry.path() << ": " << error.text;
    if (!file) continue;
    if (json_t* root = json_object_get(file, "root"))
      collectNode(root, entry.path().filename().string(), names);
    collectClips(json_object_get(file, "timeline"), names);
    // Frees the whole document. The getters only lent pointers into it, and the names were copied
    // into the set before this, so nothing refers to it any more.
    json_decref(file);
  }
  return names;
}

TEST(PictureCoverage, EveryPictureIsDrawnAndDecodes) {
  TestEngine engine;
  for (const char* folder : {"Armature", "misc", "scenes", "sounds", "adLoading"})
    engine->files().addSearchFolder(folder);
  std::set<std::string> names = layoutPictures();
  // Names found in both sets are kept once, so a picture used by a layout and by the code is
  // checked a single time.
  names.merge(codePictures());
  for (const std::string& name : names) {
    // The ".csb:" mark tells a sprite without a picture, noted by collectNode, from a real file
    // name. It is reported by layout and node rather than looked up as a texture.
    if (name.find(".csb:") != std::string::npos)
      ADD_FAILURE() << "the sprite " << name << " names no picture";
    else
      EXPECT_TRUE(engine->textures().size(name).has_value())
          << name << " is missing or does not decode";
  }
}

}  // namespace
