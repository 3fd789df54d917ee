// The parental gate: an adult's check in front of every address the game opens. With the
// setting "parentalGate" off an address opens at once; with it on, the gate covers the scene
// and the address opens only once a finger has held its button for three seconds while a
// disc fills. Lifting early, sliding off, the cross or the back key close it with nothing
// opened. While it shows, the scene below hears no touch and no key.
#pragma once

#include <string>

#include "engine/nodes/Input.hpp"
#include "engine/nodes/Node.hpp"

class ParentalGate : public engine::Node {
 public:
  static constexpr engine::Seconds kHoldSeconds = 3;

  // Opens `address`, through the gate when the setting asks for it. The gate is drawn on
  // `scene`, the running scene's layer; a second address while one gate shows is ignored.
  static void openAddress(engine::Node& scene, const std::string& address);

  using engine::Node::init;
  bool init(const std::string& address);

 private:
  bool onTouchDown(const engine::Touch& touch);
  void onTouchMove(const engine::Touch& touch);
  void onTouchUp();
  void pass();
  void close(const char* why);

  std::string address_;
  engine::Node* hold_ = nullptr;
  engine::Node* fill_ = nullptr;
  engine::Node* close_ = nullptr;
  bool holding_ = false;
  bool closed_ = false;
  engine::ListenerId touchListener_ = 0;
  engine::ListenerId keyListener_ = 0;
};
