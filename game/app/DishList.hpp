// The dishes of the game in their chain order: the one list from which the scene catalogue,
// the dish selection, each dish's number and next button, the level-end popup and the
// autoplay learn which dishes there are.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/SceneRegistry.hpp"

struct Dish {
  std::string sceneClass;
  engine::SceneRegistry::Factory createScene;
  std::string selectionArea;      // the node of the selection that chooses it
  std::string selectionParticle;  // the burst shown there when chosen; empty for none
  std::string selectionLog;       // the log line written when it is chosen
  std::string layoutFile;         // its scene's layout, read before the scene is built
};

class DishList {
 public:
  explicit DishList(std::vector<Dish> dishes) : dishes_(std::move(dishes)) {}
  // The game's own five: 1 pizza, 2 cake, 3 ice cream, 4 hot dog, 5 spaghetti.
  static DishList standard();

  const std::vector<Dish>& all() const { return dishes_; }
  int count() const { return static_cast<int>(dishes_.size()); }
  // The dish of this number in the chain, counted from 1; nothing past either end.
  const Dish* number(int n) const;
  // The number of the dish of this scene class; 0 for a class that is no dish.
  int numberOf(const std::string& sceneClass) const;
  // The class of the dish after this one; empty after the last, whose popup ends the game.
  std::string nextAfter(const std::string& sceneClass) const;

 private:
  std::vector<Dish> dishes_;
};

// The dishes of the running game: its application's list, or the standard five.
const DishList& gameDishes();
