// A particle effect: a node that emits dots from where it stands. The particles are a pure
// function of the clock, so an emitter needs no per-frame work and draws the same at the
// same instant in every run.
#pragma once

#include <string>
#include <vector>

#include "engine/content/ParticleLook.hpp"
#include "engine/nodes/Node.hpp"

namespace engine {

struct Particle {
  Vec2 position;  // in the emitter's node space
  double size = 0;
  Colour colour;
};

class Emitter final : public Node {
 public:
  // Emits from its creation on. A missing or malformed file gives the default look and one
  // log line, so the scene still works.
  static Ref<Emitter> create(const std::string& file);
  Emitter(std::string file, ParticleLook look);

  const std::string& file() const { return file_; }
  const ParticleLook& look() const { return look_; }
  // Starts emitting anew; the particles in flight are dropped.
  void restart();
  // Ends emitting; the particles in flight live out their lives.
  void stop();
  bool active() const;

  std::vector<Particle> particles() const;

 private:
  std::string file_;
  ParticleLook look_;
  Seconds start_ = 0;
  Seconds stopped_;
  std::uint64_t round_ = 0;  // seeds each restart's particles differently
};

}  // namespace engine
