// What a node runs every frame: an effect that takes its time from the frame's budget and
// leaves the rest for whatever follows, so chains never drift by frame rounding. The actions
// themselves and the timelines are built on it above the node tree.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/basics/Time.hpp"
#include "engine/nodes/Ref.hpp"

namespace engine {

class Node;

inline constexpr Seconds kForever = std::numeric_limits<Seconds>::infinity();

class Action : public RefCounted {
 public:
  // Advances the action on `target` by at most `budget` seconds, subtracts what it used
  // and answers whether it has finished.
  virtual bool step(Node& target, Seconds& budget) = 0;
  // Back to the state before its first step, so that it can run again.
  virtual void reset() = 0;
  virtual Seconds duration() const = 0;

  // Set when the node stops the action; composites check it after every callback, since a
  // callback may stop the very action that is running it.
  bool cancelled() const {
    for (const Action* a = this; a != nullptr; a = a->owner_)
      if (a->cancelled_) return true;
    return false;
  }
  void setCancelled(bool cancelled) { cancelled_ = cancelled; }

  // An action started during a frame (or between frames) first steps in the next frame.
  std::int64_t firstFrame() const { return firstFrame_; }
  void setFirstFrame(std::int64_t frame) { firstFrame_ = frame; }
  // The frame in which its node last stepped it: a node steps each action once a frame.
  std::int64_t steppedFrame() const { return steppedFrame_; }
  void setSteppedFrame(std::int64_t frame) { steppedFrame_ = frame; }

 protected:
  void adopt(Action& part) { part.owner_ = this; }

 private:
  const Action* owner_ = nullptr;
  bool cancelled_ = false;
  std::int64_t firstFrame_ = 0;
  std::int64_t steppedFrame_ = -1;
};

}  // namespace engine
