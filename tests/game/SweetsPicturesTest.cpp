// The decoration pictures of the cake and the ice cream fit the nodes they are put on. A
// sprite takes the size of the picture the code gives it, so a cake or cone picture of
// another size than its node would move the layers laid out on it, and a thumbnail of
// another size would change the grid's touch areas.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Layout.hpp"
#include "engine/nodes/NodePath.hpp"
#include "support/TestEngine.hpp"

using testing_support::TestEngine;

namespace {

struct Fit {
  const char* layout;
  const char* node;    // the node the pictures go on, or a cell of the grid
  std::string folder;  // the pictures are folder + cell + ".png"
  int cells;
};

void PrintTo(const Fit& fit, std::ostream* out) {
  *out << fit.folder << "* on " << fit.node;
}

class SweetsPictures : public testing::TestWithParam<Fit> {};

TEST_P(SweetsPictures, TakeTheSizeOfTheirNode) {
  const Fit& fit = GetParam();
  TestEngine engine;
  for (const char* folder : {"Armature", "misc", "scenes", "sounds", "adLoading"})
    engine->files().addSearchFolder(folder);
  const engine::Ref<engine::Node> root = engine::Layout::loadNode(fit.layout);
  ASSERT_TRUE(root);
  const engine::Node* node = engine::findByPath(*root, fit.node);
  ASSERT_NE(node, nullptr) << fit.node;
  for (int cell = 0; cell < fit.cells; ++cell) {
    const std::string picture = fit.folder + std::to_string(cell) + ".png";
    const auto size = engine->textures().size(picture);
    ASSERT_TRUE(size.has_value()) << picture;
    EXPECT_EQ(*size, node->contentSize()) << picture << " does not fit " << fit.node;
  }
}

std::vector<Fit> fits() {
  std::vector<Fit> out = {{"cake.csb", "birthDayCake", "cake/0/item3/", 6},
                          {"cake.csb", "chrismasCake", "cake/1/item3/", 6},
                          {"cake.csb", "weddingCake", "cake/2/item3/", 6},
                          {"iceCream.csb", "decoCone", "iceCream/item2/", 12}};
  const char* const cakeGrids[] = {"grid/0", "christmasGrid/0", "weddingGrid/0"};
  for (int stage = 0; stage < 3; ++stage)
    for (int category = 0; category < 4; ++category)
      out.push_back(
          {"cake.csb", cakeGrids[stage],
           "cake/" + std::to_string(stage) + "/item" + std::to_string(category) + "/small/", 6});
  for (int category = 0; category < 5; ++category)
    out.push_back(
        {"iceCream.csb", "grid/0", "iceCream/item" + std::to_string(category) + "/small/", 12});
  return out;
}

INSTANTIATE_TEST_SUITE_P(CakeAndIceCream, SweetsPictures, testing::ValuesIn(fits()));

}  // namespace
