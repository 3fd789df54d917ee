// The application object the platform drives.
#pragma once

#include <memory>

#include "engine/Application.hpp"

class PanfableApp final : public engine::Application {
 public:
  // Registers the scene classes and connects the bridge's incoming entry to the host.
  PanfableApp();
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
};

std::unique_ptr<engine::Application> makePanfableApp();
