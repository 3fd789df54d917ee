// The title scene: title, play, more games, rate us and the sound button, the three kitchen
// characters' idle cycles, background music and a spoken welcome; play leads to the dish
// selection. The main-menu overlay on top handles the privacy panel and the back key.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Offer.hpp"
#include "core/loadAd.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Input.hpp"

class MainMenu : public loadAd {
 public:
  // The menu's tree, characters and buttons.
  static constexpr const char* kLayoutFile = "mainPage.csb";

  static engine::Ref<MainMenu> create();
  static engine::Ref<engine::Scene> createScene();

  bool init() override;
  // What the player could touch now, in world coordinates: play first.
  std::vector<Offer> offers() const;

 private:
  void onEnterStage() override;
  void onTransitionFinished() override;
  void startIdleCycles();
  bool onTouchDown(const engine::Touch& touch);
  void onTouchMove(const engine::Touch& touch);
  void onTouchUp(const engine::Touch& touch);
  void pressPlay();
  void stopParticles();
  void playClip(const std::string& node, const std::string& clip, bool loop);
  engine::Node* child(const std::string& name) const;

  engine::Ref<engine::Node> root_;
  // The timelines of the buttons, the title and the characters, by node name.
  std::map<std::string, engine::Ref<engine::Timeline>> timelines_;
  engine::Ref<engine::Emitter> click_, move_;
  // Layout nodes, owned by the layout root; null when the layout lacks them.
  engine::Node* play_ = nullptr;
  engine::Node* moreGames_ = nullptr;
  engine::Node* rateUs_ = nullptr;
  engine::Emitter* playParticle_ = nullptr;
  bool leaving_ = false;
};
