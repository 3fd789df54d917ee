// The common base of the game's scenes and overlays: toolkit, sound, banner and the
// interstitial request.
#pragma once

#include "core/Animations.hpp"
#include "core/Music.hpp"

class loadAd : public Animations, public Music {
 public:
  // Asks for an interstitial; the arguments are the caller's scene and menu, which the
  // request itself does not need.
  void loadInterAd(engine::Node* layer, engine::Node* menu);
  // Asks the host to prepare an interstitial advertisement; the host decides when to show it.
  void showAd();
};
