// Layout loading: reading the file, nested layouts, and the error edge.
#include "engine/content/Layout.hpp"

#include <algorithm>
#include <vector>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/ContentServices.hpp"
#include "engine/content/LayoutCache.hpp"
#include "engine/content/LayoutReaders.hpp"

namespace engine {

namespace {

// The file's text, or a DataError.
std::string readFile(const std::string& file) {
  auto text = ContentServices::current().files.readText(file);
  if (!text) throw DataError{"no such file"};
  return std::move(*text);
}

// Loads `file`'s tree; `loading` holds the files being loaded around it, so that a layout
// that contains itself is caught.
Ref<Node> loadTree(const std::string& file, std::vector<std::string>& loading, NodeBudget& budget) {
  // loading is the path from the outermost file down to this one, not a list of all files seen: a
  // that nests b that nests a is stopped, while a file nested twice side by side loads both times.
  if (std::find(loading.begin(), loading.end(), file) != loading.end()) {
    logText("layout " + file + ": contains itself");
    return nullptr;
  }
  loading.push_back(file);
  Ref<Node> tree;
  try {
    // root is a borrowed reference, so document must live until the tree is read; loading nested
    // files may push this one out of the cache meanwhile.
    const auto document = ContentServices::current().layouts.document(readFile(file));
    json_t* root = json_object_get(document.get(), "root");
    if (root == nullptr) throw DataError{"has no 'root' node"};
    tree = readNodeTree(
        root,
        [&loading, &budget](const std::string& nested) {
          // A nested layout met with no nodes left marks the budget as cut, and from then on no
          // further nested file is opened.
          if (budget.left == 0) budget.cut = true;
          Ref<Node> inner = budget.cut ? nullptr : loadTree(nested, loading, budget);
          // A nested layout that fails leaves an empty node in its place, so the tree around it
          // still loads.
          return inner ? inner : Node::create();
        },
        budget);
  } catch (const DataError& error) {
    logText("layout " + file + ": " + error.message);
  }
  // Reached after a DataError too, so the path is right again for the next sibling.
  loading.pop_back();
  return tree;
}

}  // namespace

Ref<Node> Layout::loadNode(const std::string& file) {
  std::vector<std::string> loading;
  // One budget serves the file and everything nested in it, so the limit holds for the whole tree
  // and is logged once.
  NodeBudget budget;
  Ref<Node> tree = loadTree(file, loading, budget);
  if (budget.cut)
    logFormat("layout %s: more than %zu nodes with its nested layouts; the rest is left out",
              file.c_str(), NodeBudget::kMostLayoutNodes);
  return tree;
}

Ref<Timeline> Layout::loadTimeline(const std::string& file) {
  try {
    return makeRef<Timeline>(file, ContentServices::current().layouts.clips(readFile(file)));
  } catch (const DataError& error) {
    logText("layout " + file + ": " + error.message);
    return nullptr;
  }
}

}  // namespace engine
