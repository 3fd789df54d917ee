// The invisible first scene of a run: it resets the start-of-run settings and, shortly after
// it has appeared, hands over to the splash.
#pragma once

#include "core/loadAd.hpp"

class Policy : public loadAd {
 public:
  static engine::Ref<Policy> create();
  static engine::Ref<engine::Scene> createScene();

  bool init() override;

 private:
  void onTransitionFinished() override;
};
