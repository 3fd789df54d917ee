// A timeline's named clips as loaded: keyframe tracks by node path, in frames of 1/30 s.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/motion/Actions.hpp"

namespace engine {

class Node;

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Picture };

// Position and scale are pairs, rotation (degrees) and opacity (0 to 255) numbers.
using KeyValue = std::variant<Vec2, double, bool, std::string>;

struct Keyframe {
  double frame = 0;
  KeyValue value;
  Easing ease = Easing::Linear;  // shapes the way from this key to the next
};

struct Track {
  std::string path;  // below the node that runs the timeline; "." is that node itself
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;  // in frame order, at least one

  // The value at `frame`: numbers in between keys are interpolated, visibility and
  // pictures hold until the next key; outside the keys, the nearest key's value.
  KeyValue sample(double frame) const;
  void apply(Node& node, double frame) const;
};

struct Clip {
  std::string name;
  double frames = 0;  // length
  std::vector<Track> tracks;
};

}  // namespace engine
