// The actions: timed and instant effects on a node, and their chains, groups, loops and
// easings.
#pragma once

#include <functional>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/basics/Time.hpp"
#include "engine/nodes/Action.hpp"
#include "engine/nodes/Ref.hpp"

namespace engine {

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
