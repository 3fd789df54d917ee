// The engine's actions.
#include "engine/motion/Actions.hpp"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.hpp"

namespace engine {

// Runs effects on a node, alone or combined, through step() and a time budget in seconds. A timed
// action takes what it needs from the budget and leaves the rest, so a composite can hand the
// remainder to the next part in the same frame. begin() runs at the first step after construction
// or reset() and reads the start values; update() then gets progress up to exactly 1. Composites
// adopt their parts, so a part's cancelled() also sees the composite's flag. The budget must not
// be negative, since std::clamp needs its bounds in order.
bool TimedAction::step(Node& target, Seconds& budget) {
  if (!started_) {
    started_ = true;
    begin(target);
  }
  const Seconds take = std::clamp(duration_ - elapsed_, 0.0, budget);
  elapsed_ += take;
  budget -= take;
  // The last sliver below kTimeEpsilon counts as done and progress becomes exactly 1, so rounding
  // cannot leave the node short of its end value. With 0.01 s to go and a budget of 0.03, take is
  // 0.01 and 0.02 stays for the next action.
  const bool done = duration_ - elapsed_ <= kTimeEpsilon;
  update(target, done || duration_ <= 0 ? 1.0 : elapsed_ / duration_);
  return done;
}

// Clearing started_ makes the next step call begin() again, so a repeated action starts from the
// node's state at that time, not from its first start.
void TimedAction::reset() {
  elapsed_ = 0;
  started_ = false;
}

bool InstantAction::step(Node& target, Seconds&) {
  perform(target);
  return true;
}

namespace {

class Wait final : public TimedAction {
 public:
  using TimedAction::TimedAction;
  void update(Node&, double) override {}
};

class MoveTo final : public TimedAction {
 public:
  MoveTo(Seconds d, Vec2 to) : TimedAction(d), to_(to) {}
  // Read at the first step, not at construction, so a move in a sequence starts where the step
  // before it left the node.
  void begin(Node& n) override { from_ = n.position(); }
  void update(Node& n, double p) override { n.setPosition(from_ + (to_ - from_) * p); }

 private:
  Vec2 from_, to_;
};

class MoveBy final : public TimedAction {
 public:
  MoveBy(Seconds d, Vec2 by) : TimedAction(d), by_(by) {}
  void begin(Node& n) override {
    from_ = n.position();
    applied_ = {};
  }
  // Moves by the difference since the last update, so that other motion on the node adds up.
  void update(Node& n, double p) override {
    const Vec2 want = by_ * p;
    n.setPosition(n.position() + (want - applied_));
    applied_ = want;
  }

 private:
  Vec2 by_, from_, applied_;
};

class ScaleTo final : public TimedAction {
 public:
  ScaleTo(Seconds d, double sx, double sy) : TimedAction(d), toX_(sx), toY_(sy) {}
  void begin(Node& n) override {
    fromX_ = n.scaleX();
    fromY_ = n.scaleY();
  }
  void update(Node& n, double p) override {
    n.setScaleX(fromX_ + (toX_ - fromX_) * p);
    n.setScaleY(fromY_ + (toY_ - fromY_) * p);
  }

 private:
  double fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class FadeTo final : public TimedAction {
 public:
  FadeTo(Seconds d, double to) : TimedAction(d), to_(to) {}
  void begin(Node& n) override { from_ = n.opacity(); }
  void update(Node& n, double p) override { n.setOpacity(from_ + (to_ - from_) * p); }

 private:
  double from_ = 255, to_;
};

class Place final : public InstantAction {
 public:
  explicit Place(Vec2 at) : at_(at) {}
  void perform(Node& n) override { n.setPosition(at_); }

 private:
  Vec2 at_;
};

class SetVisible final : public InstantAction {
 public:
  explicit SetVisible(bool visible) : visible_(visible) {}
  void perform(Node& n) override { n.setVisible(visible_); }

 private:
  bool visible_;
};

class Call final : public InstantAction {
 public:
  explicit Call(std::function<void()> f) : callback_(std::move(f)) {}
  void perform(Node&) override {
    // The callback may stop this very action; keep it alive until the call returns.
    Ref<Action> self(this);
    auto callback = callback_;
    callback();
  }

 private:
  std::function<void()> callback_;
};

class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<Ref<Action>> steps) : steps_(std::move(steps)) {
    for (const Ref<Action>& s : steps_) adopt(*s);
  }

  bool step(Node& target, Seconds& budget) override {
    // A callback inside a step may drop the last outside reference to this sequence; self keeps
    // its members valid until the loop ends.
    Ref<Action> self(this);
    // Each step gets what the one before it left: a 0.02 s wait out of 0.03 leaves 0.01 for the
    // move after it. A step is called even with nothing left, so an instant action fires in the
    // frame in which its predecessor ends.
    while (index_ < steps_.size()) {
      if (!steps_[index_]->step(target, budget)) return false;
      ++index_;
      // Checked before the next step starts, so a sequence stopped by its own callback has no
      // further effect.
      if (cancelled()) return true;
    }
    return true;
  }
  void reset() override {
    index_ = 0;
    for (const Ref<Action>& s : steps_) s->reset();
  }
  Seconds duration() const override {
    Seconds total = 0;
    for (const Ref<Action>& s : steps_) total += s->duration();
    return total;
  }

 private:
  std::vector<Ref<Action>> steps_;
  std::size_t index_ = 0;
};

class Together final : public Action {
 public:
  explicit Together(std::vector<Ref<Action>> parts)
      : parts_(std::move(parts)), done_(parts_.size(), false) {
    for (const Ref<Action>& p : parts_) adopt(*p);
  }

  bool step(Node& target, Seconds& budget) override {
    Ref<Action> self(this);
    Seconds leftover = budget;
    bool all = true;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      // A finished part is not stepped again; an instant one would otherwise fire in every frame.
      if (done_[i]) continue;
      Seconds mine = budget;
      done_[i] = parts_[i]->step(target, mine);
      if (cancelled()) return true;
      all = all && done_[i];
      leftover = std::min(leftover, mine);
    }
    // The slowest part decides: parts of 0.01 and 0.02 s given 0.03 leave 0.02 and 0.01, and 0.01
    // is passed on. While a part still runs, the whole budget counts as used. An empty group
    // finishes at once and uses nothing.
    budget = all ? leftover : 0;
    return all;
  }
  void reset() override {
    std::fill(done_.begin(), done_.end(), false);
    for (const Ref<Action>& p : parts_) p->reset();
  }
  Seconds duration() const override {
    Seconds longest = 0;
    for (const Ref<Action>& p : parts_) longest = std::max(longest, p->duration());
    return longest;
  }

 private:
  std::vector<Ref<Action>> parts_;
  std::vector<bool> done_;
};

class Forever final : public Action {
 public:
  explicit Forever(Ref<Action> body) : body_(std::move(body)) { adopt(*body_); }

  bool step(Node& target, Seconds& budget) override {
    Ref<Action> self(this);
    // A short body may run several times in one frame: 0.01 s out of 0.035 runs three times and
    // starts a fourth with 0.005.
    while (true) {
      const Seconds before = budget;
      if (!body_->step(target, budget)) return false;
      if (cancelled()) return true;
      body_->reset();
      // A body that takes no time would spin; it runs once a frame instead.
      if (budget >= before || budget <= kTimeEpsilon) return false;
    }
  }
  void reset() override { body_->reset(); }
  Seconds duration() const override { return kForever; }

 private:
  Ref<Action> body_;
};

// Feeds the inner action time at an uneven rate: elapsed_ is plain time, innerElapsed_ the warped
// time already handed on, and each step passes on the difference.
class Eased final : public Action {
 public:
  Eased(Easing curve, Ref<Action> inner) : curve_(curve), inner_(std::move(inner)) {
    adopt(*inner_);
  }

  bool step(Node& target, Seconds& budget) override {
    const Seconds total = inner_->duration();
    // Without a finite, positive length there is no progress to warp, so the inner action runs on
    // the plain budget.
    if (total <= 0 || !std::isfinite(total)) return inner_->step(target, budget);
    const Seconds take = std::clamp(total - elapsed_, 0.0, budget);
    elapsed_ += take;
    budget -= take;
    const bool done = total - elapsed_ <= kTimeEpsilon;
    // With ExponentialInOut, a total of 2 s and 0.5 s elapsed, ease() gives 0.015625 and the inner
    // clock stands at 0.03125 s.
    const Seconds warped = done ? total : total * ease(curve_, elapsed_ / total);
    Seconds innerBudget = std::max(0.0, warped - innerElapsed_);
    innerElapsed_ = warped;
    if (done) innerBudget = kForever;  // let it finish whatever remains, instantly
    bool innerDone = inner_->step(target, innerBudget);
    return done && innerDone;
  }
  void reset() override {
    elapsed_ = innerElapsed_ = 0;
    inner_->reset();
  }
  Seconds duration() const override { return inner_->duration(); }

 private:
  Easing curve_;
  Ref<Action> inner_;
  Seconds elapsed_ = 0;
  Seconds innerElapsed_ = 0;
};

}  // namespace

double ease(Easing curve, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (curve) {
    case Easing::Linear:
      return t;
    case Easing::ExponentialInOut:
      // The formula below gives about 0.0005 at 0 and 0.9995 at 1, so the ends are returned
      // exactly.
      if (t == 0 || t == 1) return t;
      return t < 0.5 ? 0.5 * std::pow(2.0, 10 * (2 * t - 1))
                     : 0.5 * (2 - std::pow(2.0, -10 * (2 * t - 1)));
    case Easing::CubicInOut:
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
  }
  return t;
}

Ref<Action> wait(Seconds d) {
  return makeRef<Wait>(d);
}
Ref<Action> moveTo(Seconds d, Vec2 to) {
  return makeRef<MoveTo>(d, to);
}
Ref<Action> moveBy(Seconds d, Vec2 by) {
  return makeRef<MoveBy>(d, by);
}
Ref<Action> scaleTo(Seconds d, double s) {
  return makeRef<ScaleTo>(d, s, s);
}
Ref<Action> scaleTo(Seconds d, double sx, double sy) {
  return makeRef<ScaleTo>(d, sx, sy);
}
Ref<Action> fadeTo(Seconds d, double opacity) {
  return makeRef<FadeTo>(d, opacity);
}
Ref<Action> place(Vec2 at) {
  return makeRef<Place>(at);
}
Ref<Action> show() {
  return makeRef<SetVisible>(true);
}
Ref<Action> hide() {
  return makeRef<SetVisible>(false);
}
Ref<Action> call(std::function<void()> f) {
  return makeRef<Call>(std::move(f));
}
Ref<Action> sequence(std::vector<Ref<Action>> steps) {
  return makeRef<Sequence>(std::move(steps));
}
Ref<Action> together(std::vector<Ref<Action>> parts) {
  return makeRef<Together>(std::move(parts));
}
Ref<Action> forever(Ref<Action> body) {
  return makeRef<Forever>(std::move(body));
}
Ref<Action> eased(Easing curve, Ref<Action> inner) {
  return makeRef<Eased>(curve, std::move(inner));
}

}  // namespace engine
