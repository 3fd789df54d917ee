// The frame every dish scene shares: building and staging the scene, the button column,
// the characters' idle cycles, the start popup, the common touch handling, the photo and
// the dish's end. A dish gives its values, its step table and its own extras.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cooking/DishSetup.hpp"
#include "cooking/StepRunner.hpp"
#include "core/Offer.hpp"
#include "core/loadAd.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Input.hpp"
#include "engine/nodes/Sprite.hpp"

class LevelUp;

class DishScene : public loadAd, public cooking::StepStage {
 public:
  using Offer = ::Offer;

  bool init() override;
  // Completion of the photo's screen capture.
  void onScreenShot2(bool succeeded, const std::string& path);

  cooking::StepRunner& steps() { return *runner_; }
  bool finished() const { return finished_; }
  int dishNumber() const { return setup_.dishNumber; }
  // What the player could do now, in world coordinates: the enabled steps, the photo button, and
  // once the dish is finished only its popup's buttons.
  virtual std::vector<Offer> offers();

  // cooking::StepStage
  void playSound(const std::string& file, bool loop) override;
  void stopEffects() override;
  void celebrateNow() override;
  void playClip(const std::string& timeline, const std::string& clip, bool loop) override;
  engine::Node* layoutRoot() override { return root_.get(); }
  engine::Node& sequenceRunner() override { return *this; }

 protected:
  explicit DishScene(cooking::DishSetup setup);

  virtual cooking::StepTable stepTable() = 0;
  // Initialisation's dish-specific nodes, after the characters.
  virtual void setUpDishNodes() {}
  // Entering the stage, after the frame's own steps.
  virtual void enterDishStage() {}
  virtual void requestInterstitial();
  virtual void startBackgroundMotion() {}
  // The start popup's last callback: the first step is enabled here.
  virtual void startCooking() = 0;
  virtual void startCookingLate() {}
  // The fourth button when it is a rate-us button; the touch goes on afterwards.
  virtual void touchRateUs();
  // Tested between the fourth and the next button.
  virtual void touchBeforeNext(engine::Vec2 world);
  // The dish's own targets; the step table by default.
  virtual void touchDish(engine::Vec2 world);
  virtual void moveDish(engine::Vec2 world);
  virtual void releaseDish();

  // The dish's end: the popup for the dish number, the finished flag.
  void finishDish();
  void openStorePage();

  // A child of the layout root; nothing, with one log line, when the layout lacks it.
  engine::Node* child(const std::string& name);
  // Loads a timeline, lets `node` run it and keeps it under `id` for clip effects.
  engine::Timeline* runTimeline(engine::Node* node, const std::string& file, const std::string& id);
  void keepTimeline(const std::string& id, engine::Ref<engine::Timeline> timeline);
  engine::Timeline* timeline(const std::string& id);
  engine::Timeline* mainTimeline() { return timeline("main"); }
  engine::Emitter* explosion() { return explosion_.get(); }
  const cooking::DishSetup& setup() const { return setup_; }

 private:
  bool onTouchDown(const engine::Touch& touch);
  void onTouchMove(const engine::Touch& touch);
  void onTouchUp(const engine::Touch& touch);
  void onEnterStage() override;
  void onTransitionFinished() override;
  void decodeSoundsAhead();
  void startIdleCycles();
  void showStartPopup();
  void leaveFor(const std::string& sceneClass);
  void takePhoto();
  void showThumbnail(const std::string& photoFile);

  cooking::DishSetup setup_;
  std::optional<cooking::StepRunner> runner_;
  engine::Ref<engine::Node> root_;
  std::map<std::string, engine::Ref<engine::Timeline>> timelines_;
  engine::Ref<engine::Sprite> home_, next_, fourth_;
  engine::Ref<engine::Emitter> click_, move_, sparkle_, explosion_;
  LevelUp* popup_ = nullptr;  // the level-end popup once the dish is finished; a child
  bool finished_ = false;
};
