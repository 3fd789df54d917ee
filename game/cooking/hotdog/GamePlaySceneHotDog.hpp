// The hot-dog dish: salad, toast, fries, sausages, the rolled hot dog, nine toppings and
// three sauces, with a rating popup before the toppings.
#pragma once

#include "cooking/DishScene.hpp"

class GamePlaySceneHotDog : public DishScene {
 public:
  static constexpr const char* kLayoutFile = "hotDog.csb";

  static engine::Ref<GamePlaySceneHotDog> create();
  static engine::Ref<engine::Scene> createScene();

  GamePlaySceneHotDog();
  // True from the popup's come-in until one of its buttons is touched.
  bool ratingPopupOpen() const { return popupOpen_; }
  std::vector<Offer> offers() override;

 protected:
  cooking::StepTable stepTable() override;
  void setUpDishNodes() override;
  void enterDishStage() override;
  void requestInterstitial() override;
  void startBackgroundMotion() override;
  void startCooking() override;
  void touchBeforeNext(engine::Vec2 world) override;

 private:
  void openRatingPopup();
  // One of the popup's two buttons, when the layout has it.
  engine::Node* ratingButton(const std::string& name);
  void chooseRateUs();
  void chooseLater();
  void resumeWithToppings();
  void finish();

  engine::Node* popup_ = nullptr;  // the layout's "rateUs"; the layout root owns it
  bool popupOpen_ = false;
};
