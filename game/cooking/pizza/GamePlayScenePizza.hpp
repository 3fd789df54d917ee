// The pizza: five ingredients dragged out of the fridge, then a chain of taps from the
// dough to the oven, with four cutting boards for the toppings.
#pragma once

#include <string>
#include <vector>

#include "cooking/DishScene.hpp"
#include "engine/nodes/Scene.hpp"

class GamePlayScenePizza : public DishScene {
 public:
  static constexpr const char* kLayoutFile = "pizza.csb";

  static engine::Ref<GamePlayScenePizza> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlayScenePizza();
  std::vector<Offer> offers() override;

 protected:
  cooking::StepTable stepTable() override;
  void setUpDishNodes() override;
  void enterDishStage() override;
  void startCooking() override;
  void startCookingLate() override;
  void touchDish(engine::Vec2 world) override;
  void moveDish(engine::Vec2 world) override;
  void releaseDish() override;

 private:
  // An ingredient carried by finger from the fridge onto its place on the table.
  struct Grab {
    int step;
    std::string item;
    std::string dropTarget;
    std::vector<std::string> shownOnDrop;
    engine::Vec2 home;
    std::string hint;
    std::vector<cooking::Beat> afterDrop;
    bool dragging = false;
  };
  static std::vector<Grab> grabTable();
  // Plays a clip of the hint node, looped.
  static cooking::Effect hint(std::string clip);
  void grab(Grab& grab);
  void drop(Grab& grab);
  void sendHome(Grab& grab);
  void runBeats(const std::vector<cooking::Beat>& beats);

  void pauseHint();
  void openBoard(const std::string& board, const std::string& ingredient);
  void closeBoard(const std::string& board, engine::Vec2 to, const std::string& plate);
  void meltCheese();
  void hide(const std::string& name);

  std::vector<Grab> grabs_;
};
