// The hot dog's rating popup: it comes in after the rolling step and either answer leads on
// to the toppings.
#include "cooking/hotdog/GamePlaySceneHotDog.hpp"

#include "engine/motion/Actions.hpp"

// Shows the rating popup and holds the dish until it is answered. While popupOpen_ is set, touches
// are tested against the popup's two buttons; either answer clears the flag, hides the popup and,
// after a short wait, enables the toppings.
void GamePlaySceneHotDog::openRatingPopup() {
  playClip("rateUs", "ani1", false);
  popupOpen_ = true;
}

engine::Node* GamePlaySceneHotDog::ratingButton(const std::string& name) {
  // A missing popup or background gives null, which callers treat as a button that can't be hit.
  engine::Node* bg = popup_ ? popup_->childByName("bg") : nullptr;
  return bg ? bg->childByName(name) : nullptr;
}

void GamePlaySceneHotDog::touchBeforeNext(engine::Vec2 world) {
  if (!popupOpen_) return;
  engine::Node* rateUs = ratingButton("rateUs");
  engine::Node* later = ratingButton("later");
  if (rateUs != nullptr && cooking::hitTest(*rateUs, world))
    chooseRateUs();
  else if (later != nullptr && cooking::hitTest(*later, world))
    chooseLater();
}

void GamePlaySceneHotDog::chooseRateUs() {
  // Cleared first, so touches during the wait can't answer twice. popup_ can't be null here, since
  // the button was found through it.
  popupOpen_ = false;
  popup_->setVisible(false);
  openStorePage();
  runAction(engine::sequence({engine::wait(1), engine::call([this] { resumeWithToppings(); })}));
}

void GamePlaySceneHotDog::chooseLater() {
  popupOpen_ = false;
  playClip("rateUs", "ani2", false);
  runAction(engine::sequence({engine::wait(0.5), engine::call([this] {
                                // Hidden only after the 0.5 s wait, which leaves "ani2" time to
                                // show.
                                popup_->setVisible(false);
                                resumeWithToppings();
                              })}));
}

void GamePlaySceneHotDog::resumeWithToppings() {
  // Both answers meet here, so the chain goes on at step 26 either way.
  steps().apply({cooking::enable(26), cooking::mainLoop("item0Ani")});
}

std::vector<DishScene::Offer> GamePlaySceneHotDog::offers() {
  std::vector<Offer> out = DishScene::offers();
  if (!popupOpen_) return out;
  for (const char* name : {"later", "rateUs"})
    if (engine::Node* button = ratingButton(name))
      out.push_back({button->worldBoundingBox().center(), std::nullopt, name});
  return out;
}
