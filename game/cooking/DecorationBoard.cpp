// Decoration boards.
#include "cooking/DecorationBoard.hpp"

#include <algorithm>

#include "cooking/StepRunner.hpp"
#include "engine/basics/Log.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/Sprite.hpp"

namespace cooking {

namespace {

// Pictures go only onto sprites; anything else is a fault of the layout, logged and skipped.
engine::Sprite* asSprite(engine::Node* node, const std::string& what) {
  // A null node gives null without a log line here, because cell() and dress() report a missing
  // cell or layer themselves.
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (node != nullptr && sprite == nullptr)
    engine::logText("decoration: " + what + " is no sprite");
  return sprite;
}

}  // namespace

// opened_ takes its size from the member names_, not from the moved-from parameter; this relies on
// names_ being declared before opened_.
DecorationBoard::DecorationBoard(DecorationNames names, Lookup child)
    : names_(std::move(names)), child_(std::move(child)), opened_(names_.categories, false) {}

engine::Node* DecorationBoard::button(int category) const {
  return child_(names_.buttonPrefix + std::to_string(category));
}

engine::Node* DecorationBoard::cell(int cell) const {
  engine::Node* grid = child_(names_.grid);
  if (grid == nullptr) return nullptr;
  engine::Node* found = grid->childByName(std::to_string(cell));
  if (found == nullptr)
    engine::logText("decoration: no cell " + std::to_string(cell) + " in " + names_.grid);
  return found;
}

bool DecorationBoard::hitsCategory(int category, engine::Vec2 world) const {
  const engine::Node* node = button(category);
  return node != nullptr && hitTest(*node, world);
}

bool DecorationBoard::hitsCell(int index, engine::Vec2 world) const {
  const engine::Node* node = cell(index);
  return node != nullptr && hitTest(*node, world);
}

// With prefix "p/", category 2 and cell 5 this gives "p/2/small/5.png" for the thumbnail and
// "p/2/5.png" for the full picture.
std::string DecorationBoard::picture(int category, int cell, bool thumbnail) const {
  return names_.picturePrefix + std::to_string(category) + (thumbnail ? "/small/" : "/") +
         std::to_string(cell) + ".png";
}

void DecorationBoard::markOpened(int category) {
  // at() throws std::out_of_range for a category outside 0 to categories - 1, here and in
  // opened().
  opened_.at(category) = true;
}

bool DecorationBoard::opened(int category) const {
  return opened_.at(category);
}

void DecorationBoard::showCategory(int category) {
  for (int j = 0; j < names_.cells; ++j) {
    engine::Node* node = cell(j);
    engine::Sprite* sprite = asSprite(node, names_.grid + "/" + std::to_string(j));
    // A missing or wrong cell is skipped so that the remaining cells still get their thumbnails.
    if (sprite == nullptr) continue;
    sprite->setTexture(picture(category, j, true));
    sprite->setVisible(true);
  }
}

bool DecorationBoard::allOpened() const {
  // all_of is true for an empty range, so a board with no categories counts as fully opened.
  return std::all_of(opened_.begin(), opened_.end(), [](bool opened) { return opened; });
}

void DecorationBoard::dress(int category, int cell) {
  engine::Node* dressed = child_(names_.dressed);
  if (dressed == nullptr) return;
  // The body category changes the dressed node's own picture and needs no layer; its visibility is
  // left as it is.
  if (category == names_.bodyCategory) {
    if (engine::Sprite* body = asSprite(dressed, names_.dressed))
      body->setTexture(picture(category, cell, false));
    return;
  }
  const std::string layerName = std::to_string(category);
  engine::Node* node = dressed->childByName(layerName);
  if (node == nullptr)
    engine::logText("decoration: no layer " + layerName + " in " + names_.dressed);
  // A missing layer arrives here as null, already logged, and ends the call at the next test.
  engine::Sprite* layer = asSprite(node, names_.dressed + "/" + layerName);
  if (layer == nullptr) return;
  layer->setTexture(picture(category, cell, false));
  // A layer that was hidden until now appears together with its first picture; dressing it again
  // only swaps the picture.
  layer->setVisible(true);
}

std::vector<std::string> DecorationBoard::randomSounds() {
  engine::Random& random = engine::Engine::current().random();
  // Separate statements fix the order of the two draws. The generator is shared, so an added or
  // swapped draw changes what later callers get from it.
  const int selection = random.next() % 7;
  const int flourish = random.next() % 17;
  return {"sounds/decoSel/" + std::to_string(selection) + ".mp3",
          "sounds/deco/" + std::to_string(flourish) + ".mp3"};
}

}  // namespace cooking
