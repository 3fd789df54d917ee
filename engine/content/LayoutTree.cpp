// The node tree of a layout file.
#include <cmath>

#include "engine/basics/AssetName.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/content/LayoutReaders.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {

namespace {

// A file named by the layout, which must lie inside the assets.
std::optional<std::string> assetName(JsonFields& fields, const char* key) {
  auto name = fields.text(key);
  if (name && !insideAssets(*name))
    fields.fail("'" + std::string(key) + "' must name a file inside the assets, not '" + *name +
                "'");
  return name;
}

// The kind decides which fields make sense, so a misplaced or missing 'file' fails here, before
// anything is built. A node without a 'kind' is a plain node.
Ref<Node> makeNode(JsonFields& fields, const NestedLayouts& nested) {
  const std::string kind = fields.text("kind").value_or("node");
  const auto file = assetName(fields, "file");
  if (kind == "node" || kind == "sprite") {
    if (file) fields.fail("'file' belongs to emitters and nested layouts");
    if (kind == "node") return Node::create();
    Ref<Sprite> sprite = Sprite::create();
    // Applied before applyLooks and applyGeometry run, so a picture or size given in the file
    // replaces it.
    sprite->applyPicture("");  // the placeholder's size until a picture or size is given
    return sprite;
  }
  if (kind != "emitter" && kind != "layout")
    fields.fail("unknown kind '" + kind + "' (node, sprite, emitter or layout)");
  if (!file) fields.fail("a " + kind + " needs a 'file'");
  // For a nested layout the returned node is that layout's own root, so the name, looks and
  // geometry of the placing node are applied on top of it.
  return kind == "emitter" ? Ref<Node>(Emitter::create(*file)) : nested(*file);
}

void applyLooks(JsonFields& fields, Node& node) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  const auto picture = assetName(fields, "picture");
  const auto colour = fields.colour("colour");
  // Must come before the two uses below: they dereference sprite unchecked and rely on fail()
  // throwing when the cast gave null.
  if ((picture || colour) && sprite == nullptr)
    fields.fail("'picture' and 'colour' belong to sprites");
  if (picture) sprite->applyPicture(*picture);
  if (colour) sprite->setPlaceholderColour(*colour);
}

// Fields absent from the file leave the node's current values alone, which matters for nested
// roots that have already read their own. Runs after applyLooks so that an explicit size wins over
// the one a picture brings.
void applyGeometry(JsonFields& fields, Node& node) {
  if (const auto v = fields.pair("position")) node.setPosition(*v);
  if (const auto v = fields.pair("anchor")) node.setAnchor(*v);
  if (const auto v = fields.pair("size")) {
    if (v->x < 0 || v->y < 0) fields.fail("'size' must not be negative");
    node.setContentSize({v->x, v->y});
  }
  if (const auto v = fields.numberOrPair("scale")) {
    node.setScaleX(v->x);
    node.setScaleY(v->y);
  }
  if (const auto v = fields.number("rotation")) node.setRotation(*v);
  if (const auto v = fields.flag("visible")) node.applyVisible(*v);
  if (const auto v = fields.number("opacity")) {
    if (*v < 0 || *v > 255) fields.fail("'opacity' must lie between 0 and 255");
    node.setOpacity(*v);
  }
  if (const auto v = fields.number("globalZ")) node.setGlobalZ(*v);
}

int localZ(JsonFields& fields) {
  const double z = fields.number("z").value_or(0);
  // The bound keeps the cast to int in range, and the floor test rejects fractions: 2.5 fails
  // because its floor is 2, while -3 passes.
  if (z != std::floor(z) || std::abs(z) > 1e9) fields.fail("'z' must be a whole number");
  return static_cast<int>(z);
}

// Builds one node and, depth first, its children. The node's z goes out through `z` because it is
// the parent that needs it, when it adds the child.
Ref<Node> readNode(json_t* json, const std::string& where, const NestedLayouts& nested,
                   NodeBudget& budget, int& z) {
  JsonFields fields(json, "node '" + where + "'");
  // A nested layout's root can arrive with nothing left, and the unsigned count would wrap round
  // if it were lowered below zero.
  if (budget.left > 0) --budget.left;
  Ref<Node> node = makeNode(fields, nested);
  if (const auto name = fields.text("name")) node->setName(*name);
  applyLooks(fields, *node);
  applyGeometry(fields, *node);
  z = localZ(fields);
  const std::size_t count = fields.arraySize("children").value_or(0);
  for (std::size_t i = 0; i < count; ++i) {
    json_t* child = fields.item("children", i);
    // Checked before each child, so running out is no fault: the node keeps the children it has
    // and the caller learns of the cut from the flag.
    if (budget.left == 0) {
      budget.cut = true;
      break;
    }
    // A null comes back for a missing or non-text name, and the index then stands in: the third,
    // unnamed child of "root" is reported as "root/[2]".
    const char* childName = json_string_value(json_object_get(child, "name"));
    const std::string childWhere =
        where + "/" + (childName ? childName : "[" + std::to_string(i) + "]");
    int childZ = 0;
    Ref<Node> made = readNode(child, childWhere, nested, budget, childZ);
    node->addChild(made, childZ);
  }
  fields.finish();
  return node;
}

}  // namespace

Ref<Node> readNodeTree(json_t* root, const NestedLayouts& nested, NodeBudget& budget) {
  const char* name = json_string_value(json_object_get(root, "name"));
  int z = 0;
  Ref<Node> node = readNode(root, name ? name : "root", nested, budget, z);
  // No addChild here takes the root's z, so it is set on the node itself.
  node->setLocalZ(z);
  return node;
}

}  // namespace engine
