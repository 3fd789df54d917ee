// Scene classes replaced by empty stand-ins, so that a scene's hand-over to another can be
// tested on its own: which stand-in was made, and when.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/Session.hpp"

namespace testing_support {

class StandIns {
 public:
  struct Made {
    double t;
    std::string name;
  };

  explicit StandIns(std::vector<std::string> names);

  // The game's application, with the stand-ins registered in place of the named classes.
  sim::AppFactory app() const;
  // Every stand-in made so far, in order.
  const std::vector<Made>& made() const { return *made_; }

 private:
  std::vector<std::string> names_;
  std::shared_ptr<std::vector<Made>> made_ = std::make_shared<std::vector<Made>>();
};

}  // namespace testing_support
