// Keyframe sampling.
#include "engine/motion/TimelineClip.hpp"

#include <algorithm>

#include "engine/nodes/Node.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {

namespace {

// Turns a keyframe track into a value for a given frame and writes it to a node. apply() calls
// sample(), which finds the keys around the frame and lets between() blend them along the earlier
// key's easing. Each value must hold the type its property expects, or std::get throws.
KeyValue between(const KeyValue& from, const KeyValue& to, double p) {
  if (const auto* a = std::get_if<Vec2>(&from)) return *a + (std::get<Vec2>(to) - *a) * p;
  if (const auto* a = std::get_if<double>(&from)) return *a + (std::get<double>(to) - *a) * p;
  return from;  // visibility and pictures change at the key
}

}  // namespace

KeyValue Track::sample(double frame) const {
  // Finds the first key after the frame, so a key exactly at the frame already counts and the
  // divisor below is positive.
  const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                     [](double f, const Keyframe& k) { return f < k.frame; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& key = *(next - 1);
  // Between keys at 10 and 20, frame 12.5 gives 0.25, which CubicInOut turns into 0.0625 of the
  // way.
  const double p = (frame - key.frame) / (next->frame - key.frame);
  return between(key.value, next->value, ease(key.ease, p));
}

void Track::apply(Node& node, double frame) const {
  const KeyValue value = sample(frame);
  switch (property) {
    case TrackProperty::Position:
      node.setPosition(std::get<Vec2>(value));
      break;
    case TrackProperty::Scale:
      node.setScaleX(std::get<Vec2>(value).x);
      node.setScaleY(std::get<Vec2>(value).y);
      break;
    case TrackProperty::Rotation:
      node.setRotation(std::get<double>(value));
      break;
    case TrackProperty::Opacity:
      node.setOpacity(std::get<double>(value));
      break;
    case TrackProperty::Visible:
      node.applyVisible(std::get<bool>(value));
      break;
    // A node that is no sprite ignores the key, and a sprite already showing the picture is left
    // alone on repeated calls.
    case TrackProperty::Picture:
      // The layout gives the node its size; a picture key keeps it.
      if (auto* sprite = dynamic_cast<Sprite*>(&node);
          sprite && sprite->picture() != std::get<std::string>(value))
        sprite->applyPicture(std::get<std::string>(value), false);
      break;
  }
}

}  // namespace engine
