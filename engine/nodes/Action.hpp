// Timed effects on a node. Each step takes the time it needs from the frame's budget and
// leaves the rest for whatever follows, so chains never drift by frame rounding.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/basics/Geometry.hpp"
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
  bool cancelled() const;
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

// An action that changes its target gradually over a fixed time.
class TimedAction : public Action {
 public:
  explicit TimedAction(Seconds duration) : duration_(duration) {}
  bool step(Node& target, Seconds& budget) override;
  void reset() override;
  Seconds duration() const override { return duration_; }

 protected:
  virtual void begin(Node&) {}
  virtual void update(Node& target, double progress) = 0;  // progress 0 to 1

 private:
  Seconds duration_;
  Seconds elapsed_ = 0;
  bool started_ = false;
};

// Happens at once and takes no time.
class InstantAction : public Action {
 public:
  bool step(Node& target, Seconds& budget) override;
  void reset() override {}
  Seconds duration() const override { return 0; }

 protected:
  virtual void perform(Node& target) = 0;
};

Ref<Action> wait(Seconds duration);
Ref<Action> moveTo(Seconds duration, Vec2 to);
Ref<Action> moveBy(Seconds duration, Vec2 by);
Ref<Action> scaleTo(Seconds duration, double scale);
Ref<Action> scaleTo(Seconds duration, double scaleX, double scaleY);
Ref<Action> fadeTo(Seconds duration, double opacity);
Ref<Action> place(Vec2 at);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> call(std::function<void()> callback);
Ref<Action> sequence(std::vector<Ref<Action>> steps);
Ref<Action> together(std::vector<Ref<Action>> parts);
Ref<Action> forever(Ref<Action> body);

enum class Easing { Linear, ExponentialInOut, CubicInOut };
double ease(Easing curve, double progress);
// Runs `inner` on a warped clock so that its progress follows the curve.
Ref<Action> eased(Easing curve, Ref<Action> inner);

}  // namespace engine
