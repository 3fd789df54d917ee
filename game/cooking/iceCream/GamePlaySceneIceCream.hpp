// The ice cream: fourteen tap steps with five cutting boards, then the cone decorated.
#pragma once

#include <vector>

#include "cooking/DecorationBoard.hpp"
#include "cooking/DishScene.hpp"

class GamePlaySceneIceCream : public DishScene {
 public:
  static constexpr const char* kLayoutFile = "iceCream.csb";

  static engine::Ref<GamePlaySceneIceCream> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlaySceneIceCream();

  std::vector<Offer> offers() override;
  bool decorating() const { return decorating_; }

 protected:
  cooking::StepTable stepTable() override;
  void setUpDishNodes() override;
  void startBackgroundMotion() override;
  void startCooking() override;
  void touchDish(engine::Vec2 world) override;

 private:
  static cooking::DecorationNames decorationNames();
  void chooseCategory(int category);
  void dressCell(int cell);
  void confirm();

  cooking::DecorationBoard board_;
  bool decorating_ = false;
  int category_ = 0;
  bool tickStarted_ = false;
  bool dressed_ = false;  // a cell was dressed, for autoplay's order
};
