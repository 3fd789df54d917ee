// What a game gives the platform: the three lifecycle calls.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine
