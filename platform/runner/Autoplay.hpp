// The runner's --autoplay: the game plays itself from launch, tapping (or dragging) whatever the
// running scene offers next, through the main menu, the selection and all five dishes, and back
// to the selection after the last dish's popup.
#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "core/Offer.hpp"
#include "platform/runner/Session.hpp"

namespace runner {

class Autoplay {
 public:
  // A scene that offers nothing new for this long has stopped the game.
  static constexpr engine::Seconds kPatience = 30;

  Autoplay(Session& session, std::ostream& err);

  // Plays the launched game: 0 once every dish is finished and the selection is back (or when
  // the game ended the process), 1 when a scene offered nothing new for kPatience. Reports each
  // finished dish and a summary on `err`.
  int run();

 private:
  // One stay of one scene on the stage.
  struct Visit {
    const engine::Scene* scene = nullptr;
    engine::Seconds progress = 0;  // when it last offered something new
    std::string lastLabel;
    std::set<std::string> taken;
    bool dishReported = false;
  };

  void noteFinishedDish(engine::Node* layer);
  std::optional<Offer> choose(engine::Node* layer) const;
  void act(const Offer& offer);
  void summarise();
  engine::Seconds now() const;

  Session& session_;
  std::ostream& err_;
  Visit visit_;
  std::set<std::string> finished_;  // the dishes' class names
  std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace runner
