// The application object the platform drives.
#pragma once

#include <memory>

#include "app/DishList.hpp"
#include "engine/context/Application.hpp"

class PanfableApp final : public engine::Application {
 public:
  // Registers the scene classes of the menus and of `dishes`, makes itself known to the
  // engine context and connects the bridge's incoming entry to the host.
  explicit PanfableApp(DishList dishes = DishList::standard());
  ~PanfableApp() override;
  PanfableApp(const PanfableApp&) = delete;
  PanfableApp& operator=(const PanfableApp&) = delete;

  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  const DishList& dishes() const { return dishes_; }

 private:
  DishList dishes_;
};

std::unique_ptr<engine::Application> makePanfableApp();
