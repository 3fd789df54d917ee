// A layout's animation: named clips played once or looped on the nodes below the node that
// runs it. It never finishes by itself; it goes when its node stops it or dies.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/motion/TimelineClip.hpp"
#include "engine/nodes/Action.hpp"

namespace engine {

class Timeline final : public Action {
 public:
  // The clips may be shared with other timelines of the same file.
  Timeline(std::string file, std::shared_ptr<const std::vector<Clip>> clips);

  // The node runs the timeline; tracks resolve below it.
  void runOn(Node& node);
  // Applies the clip's first frame at once and plays it from the next frame on. A looped
  // clip runs until another clip is played; a clip played once rests on its last frame.
  void play(const std::string& clip, bool loop);
  // Shows that frame of the clip last played (the first clip before any) and holds it.
  void pauseAtFrame(int frame);

  const std::string& file() const { return file_; }
  bool hasClip(const std::string& name) const { return find(name) != nullptr; }
  std::vector<std::string> clipNames() const;
  // Zero for a clip that is not there.
  Seconds clipDuration(const std::string& name) const;
  // The clip last played or paused; "" before any.
  const std::string& currentClip() const;
  bool paused() const { return paused_; }

  bool step(Node& target, Seconds& budget) override;
  void reset() override {}
  Seconds duration() const override { return kForever; }

 private:
  struct Target {
    const Track* track;
    Ref<Node> node;  // null for the running node itself
  };

  const Clip* find(const std::string& name) const;
  // Sets the clip up on the running node; false when nothing can be shown.
  bool start(const Clip& clip);
  void applyFrame();
  void settleEndingClip();
  void warnOnce(const std::string& message);
  std::string runnerName() const;

  std::string file_;
  std::shared_ptr<const std::vector<Clip>> clips_;
  Node* runner_ = nullptr;  // valid while not cancelled: the node owns the running timeline
  const Clip* current_ = nullptr;
  std::vector<Target> targets_;
  bool loop_ = false;
  bool paused_ = false;
  Seconds elapsed_ = 0;
  std::int64_t startFrame_ = 0;
  std::int64_t steppedFrame_ = 0;  // the last frame in which the clip advanced
  std::set<std::string> warned_;
};

}  // namespace engine
