// The dish selection: five touch areas, one per dish, with a passing car, drifting clouds and a
// bobbing hand; rate us, home to the main menu, and the back key's exit menu.
#pragma once

#include <vector>

#include "core/Offer.hpp"
#include "core/loadAd.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Input.hpp"
#include "engine/nodes/Sprite.hpp"

class GamePlaySceneSelection : public loadAd {
 public:
  static constexpr const char* kLayoutFile = "selection.csb";

  static engine::Ref<GamePlaySceneSelection> create();
  static engine::Ref<engine::Scene> createScene();

  bool init() override;
  // What the player could touch now, in world coordinates: the dish areas in their order.
  std::vector<Offer> offers() const;

 private:
  struct DishArea {
    engine::Node* area;
    engine::Node* particle;
  };

  void onEnterStage() override;
  void onTransitionFinished() override;
  bool onTouchDown(const engine::Touch& touch);
  void onTouchMove(const engine::Touch& touch);
  void onTouchUp(const engine::Touch& touch);
  void chooseDish(std::size_t index);
  // Removes every listener and stops the layer's own actions and the sounds: the scene is left.
  void leave();
  engine::Node* child(const std::string& name) const;

  engine::Ref<engine::Node> root_;
  engine::Ref<engine::Timeline> timeline_;
  engine::Ref<engine::Timeline> cloudTimeline_;
  engine::Ref<engine::Sprite> home_;
  engine::Ref<engine::Emitter> click_, move_;
  std::vector<DishArea> areas_;
  engine::Node* rateUs_ = nullptr;
  bool leaving_ = false;
};
