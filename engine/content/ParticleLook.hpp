// What an emitter's particles look like and how they move, from a particle file of ours
// (docs/particle-format.md).
#pragma once

#include <optional>
#include <string>

#include "engine/basics/Colour.hpp"
#include "engine/basics/Geometry.hpp"
#include "engine/basics/Time.hpp"

namespace engine {

struct ParticleLook {
  double rate = 30;        // particles a second
  Seconds duration = -1;   // emission after a restart; negative: until stopped
  Seconds lifetime = 0.8;  // each particle's, plus or minus the variance
  Seconds lifetimeVariance = 0.2;
  double speed = 80;  // points a second
  double speedVariance = 30;
  double angle = 90;  // degrees counter-clockwise from the x axis
  double angleVariance = 180;
  Vec2 gravity{0, -100};
  Vec2 spread{0, 0};  // birth places vary by up to this much on each axis
  double startSize = 10, endSize = 2;
  Colour startColour{255, 255, 255, 255};
  Colour endColour{255, 255, 255, 0};

  // Nothing, with `error` set, for a malformed text.
  static std::optional<ParticleLook> parse(const std::string& text, std::string& error);
};

}  // namespace engine
