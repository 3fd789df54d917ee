// Timeline playback.
#include "engine/motion/Timeline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/basics/Log.hpp"
#include "engine/basics/Trace.hpp"
#include "engine/nodes/NodePath.hpp"
#include "engine/nodes/NodeServices.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

// Plays keyframe clips on a node and the nodes below it. play() and pauseAtFrame() choose a clip
// and its time, start() resolves the clip's tracks to nodes, and applyFrame() writes the values
// for elapsed_ to them. While a clip is playing, step() adds the frame's budget to elapsed_ and
// applies the result. current_ points into the shared clips_, which are const and held as long as
// the timeline lives.
Timeline::Timeline(std::string file, std::shared_ptr<const std::vector<Clip>> clips)
    : file_(std::move(file)), clips_(std::move(clips)) {}

// A clip chosen by play() before there was a node is kept in current_ and is set up here, once
// runner_ is known.
void Timeline::runOn(Node& node) {
  runner_ = &node;
  node.runAction(Ref<Action>(this));
  if (current_ != nullptr && start(*current_)) applyFrame();
}

const Clip* Timeline::find(const std::string& name) const {
  const auto it =
      std::find_if(clips_->begin(), clips_->end(), [&](const Clip& c) { return c.name == name; });
  return it == clips_->end() ? nullptr : &*it;
}

std::vector<std::string> Timeline::clipNames() const {
  std::vector<std::string> names;
  for (const Clip& clip : *clips_) names.push_back(clip.name);
  return names;
}

Seconds Timeline::clipDuration(const std::string& name) const {
  const Clip* clip = find(name);
  return clip ? clip->frames * kFrameSeconds : 0;
}

const std::string& Timeline::currentClip() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

std::string Timeline::runnerName() const {
  return runner_ && !cancelled() ? runner_->name() : std::string();
}

void Timeline::warnOnce(const std::string& message) {
  if (warned_.insert(message).second) logText("timeline " + file_ + ": " + message);
}

bool Timeline::start(const Clip& clip) {
  current_ = &clip;
  targets_.clear();
  if (runner_ == nullptr || cancelled()) return false;
  for (const Track& track : clip.tracks) {
    if (track.path == ".") {
      // Null stands for the runner, which owns this timeline; a counted reference back to it would
      // close a cycle.
      targets_.push_back({&track, nullptr});
    } else if (Node* node = findByPath(*runner_, track.path)) {
      targets_.push_back({&track, Ref<Node>(node)});
    } else {
      warnOnce("no node '" + track.path + "' below '" + runner_->name() + "' for clip '" +
               clip.name + "'");
    }
  }
  return true;
}

void Timeline::applyFrame() {
  // Summed frame lengths miss whole frames by rounding; a key due at a frame shows in it.
  double frame = elapsed_ * kFramesPerSecond;
  if (const double whole = std::round(frame); std::abs(frame - whole) < 1e-6) frame = whole;
  for (const Target& target : targets_)
    target.track->apply(target.node ? *target.node : *runner_, frame);
}

void Timeline::play(const std::string& name, bool loop) {
  const Clip* clip = find(name);
  if (clip == nullptr) {
    warnOnce("no clip '" + name + "'");
    return;
  }
  // Must come before the fields below change, since it reads the state of the clip that is being
  // replaced.
  settleEndingClip();
  NodeServices& services = NodeServices::current();
  services.trace.emit(
      "clip", {{"timeline", file_}, {"node", runnerName()}, {"clip", name}, {"loop", loop}});
  loop_ = loop;
  paused_ = false;
  elapsed_ = 0;
  startFrame_ = services.stage.frame();
  if (start(*clip)) applyFrame();
}

void Timeline::settleEndingClip() {
  // A callback earlier in this frame may start the next clip before this timeline's own step;
  // a clip that ends in this very frame still shows its last frame first.
  if (current_ == nullptr || loop_ || paused_ || targets_.empty()) return;
  const std::int64_t frame = NodeServices::current().stage.frame();
  // Nothing to settle if the timeline has already been stepped in this frame or the old clip was
  // itself started in it.
  if (steppedFrame_ >= frame || frame <= startFrame_) return;
  const Seconds length = current_->frames * kFrameSeconds;
  // A 30-frame clip at frame 29 would reach its end in this frame's step, so it is shown at 30; at
  // frame 28 it is simply replaced.
  if (elapsed_ + kFrameSeconds < length - kTimeEpsilon) return;
  elapsed_ = length;
  applyFrame();
}

void Timeline::pauseAtFrame(int frame) {
  NodeServices::current().trace.emit(
      "pause", {{"timeline", file_}, {"node", runnerName()}, {"frame", std::int64_t{frame}}});
  paused_ = true;
  const Clip* clip = current_ ? current_ : (clips_->empty() ? nullptr : &clips_->front());
  if (clip == nullptr) return;
  // A frame outside the clip is held at the nearest end: 50 in a 30-frame clip shows 30, and -1
  // shows 0.
  elapsed_ = std::clamp(framesToSeconds(frame), 0.0, clip->frames * kFrameSeconds);
  if (start(*clip)) applyFrame();
}

bool Timeline::step(Node& target, Seconds& budget) {
  const Seconds dt = budget;
  budget = 0;
  if (runner_ != &target) {
    runner_ = &target;  // run through Node::runAction rather than runOn
    if (current_ != nullptr) start(*current_);
  }
  const std::int64_t frame = NodeServices::current().stage.frame();
  steppedFrame_ = frame;
  if (current_ == nullptr || paused_ || frame <= startFrame_) return false;
  const Seconds length = current_->frames * kFrameSeconds;
  if (!loop_ && elapsed_ >= length) return false;
  elapsed_ += dt;
  // The overshoot carries into the next round: in a 1 s clip, 0.98 + 0.03 goes on at 0.01. A
  // length of zero takes the other branch, as fmod by zero gives NaN.
  if (loop_ && length > 0) {
    elapsed_ = std::fmod(elapsed_, length);
    if (length - elapsed_ <= kTimeEpsilon) elapsed_ = 0;
  } else if (elapsed_ >= length - kTimeEpsilon) {
    elapsed_ = length;
    applyFrame();
    targets_.clear();  // the clip rests on its last frame; nothing more to hold
    return false;
  }
  applyFrame();
  return false;
}

}  // namespace engine
