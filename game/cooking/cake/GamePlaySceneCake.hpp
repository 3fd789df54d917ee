// The cake: seventeen tap steps of baking, then three cakes decorated in turn.
#pragma once

#include <vector>

#include "cooking/DecorationBoard.hpp"
#include "cooking/DishScene.hpp"

class GamePlaySceneCake : public DishScene {
 public:
  static constexpr const char* kLayoutFile = "cake.csb";

  static engine::Ref<GamePlaySceneCake> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlaySceneCake();

  std::vector<Offer> offers() override;
  // 0 birthday, 1 Christmas, 2 wedding.
  bool stageOpen(int stage) const { return stages_.at(stage).open; }

 protected:
  cooking::StepTable stepTable() override;
  void setUpDishNodes() override;
  void startBackgroundMotion() override;
  void startCooking() override;
  void touchDish(engine::Vec2 world) override;

 private:
  struct Stage {
    cooking::DecorationBoard board;
    std::string confirm;
    std::string comeClip;
    std::string leaveClip;
    bool soundsBeforeCelebrate;
    bool open = false;
    bool tickStarted = false;
    bool dressed = false;  // a cell was dressed, for autoplay's order
  };

  void addStages();
  void openStage(int stage);
  void touchStage(int stage, engine::Vec2 world);
  void chooseCategory(Stage& stage, int category);
  void dressCell(Stage& stage, int cell);
  void confirmStage(int stage);
  void finish();

  std::vector<Stage> stages_;
  int category_ = 0;  // carried from stage to stage
};
