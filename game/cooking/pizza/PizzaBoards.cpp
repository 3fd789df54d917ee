// The pizza's cutting boards, which open full size over the kitchen and shrink away onto
// the plate of chopped topping, and the cheese that melts onto the dough.
#include "cooking/pizza/GamePlayScenePizza.hpp"

#include "engine/motion/Actions.hpp"

namespace {

constexpr engine::Seconds kBoardMotion = 1;
constexpr engine::Seconds kCheeseMelt = 5.17;

}  // namespace

void GamePlayScenePizza::openBoard(const std::string& board, const std::string& ingredient) {
  hide(ingredient);
  engine::Node* node = child(board);
  if (node == nullptr) return;
  node->setVisible(true);
  node->runAction(
      engine::together({engine::scaleTo(kBoardMotion, 1), engine::moveTo(kBoardMotion, {0, 0})}));
}

void GamePlayScenePizza::closeBoard(const std::string& board, engine::Vec2 to,
                                    const std::string& plate) {
  if (engine::Node* node = child(board))
    node->runAction(
        engine::together({engine::scaleTo(kBoardMotion, 0), engine::moveTo(kBoardMotion, to)}));
  if (engine::Node* chopped = child(plate)) chopped->setScale(0.5);
}

void GamePlayScenePizza::meltCheese() {
  engine::Node* dough = child("douOnTable");
  engine::Node* cheese = dough ? dough->childByName("cheese") : nullptr;
  if (cheese != nullptr) cheese->runAction(engine::fadeTo(kCheeseMelt, 255));
}

void GamePlayScenePizza::hide(const std::string& name) {
  if (engine::Node* node = child(name)) node->setVisible(false);
}
