// One thing the player may do now, as a scene lists it for autoplay: a tap, or a drag to a point,
// in world (design) coordinates.
#pragma once

#include <optional>
#include <string>

#include "engine/basics/Geometry.hpp"

struct Offer {
  engine::Vec2 at;
  std::optional<engine::Vec2> dragTo;
  std::string label;
};
