// The frame loop: the running scene, scene changes through a fade, and the clock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/basics/Time.hpp"
#include "engine/nodes/Ref.hpp"
#include "engine/nodes/Scene.hpp"

namespace engine {

class InputRouter;
class Trace;

class Stage {
 public:
  static constexpr Seconds kFadeSeconds = 0.5;

  explicit Stage(Trace& trace) : trace_(trace) {}
  ~Stage();
  void attachInput(InputRouter& input) { input_ = &input; }

  // Shows the first scene without a transition: it enters and is ready at once.
  void runFirst(Ref<Scene> scene);
  // Replaces whatever runs now: the new scene enters at once, the old one fades to black
  // and leaves, the new one fades in and is ready kFadeSeconds later. Input is closed
  // meanwhile. A change during a change cuts the first one short.
  void replace(Ref<Scene> scene);
  // A launcher can run another scene in place of the first one (the runner's --start).
  void setFirstSceneOverride(std::function<Ref<Scene>()> make) { firstOverride_ = std::move(make); }

  // A layout whose pictures a scene to come shows, named by the scene that knows it comes, so
  // that a drawer working ahead has them ready by then. Forgotten at the next change, before
  // the incoming scene enters (which may name its own).
  void expectLayout(const std::string& file) { expected_.push_back(file); }
  const std::vector<std::string>& expectedLayouts() const { return expected_; }

  Scene* runningScene() const { return running_.get(); }
  Scene* outgoingScene() const { return outgoing_.get(); }
  bool inTransition() const { return inTransition_; }
  // 0 to 1 over the whole fade; the first half darkens the old scene, the second half
  // lightens the new one.
  double fadeProgress() const;

  // One frame of kFrameSeconds: the clock, the fade, every action, then the frame-end work.
  // Once the stage has ended, nothing: not even the clock moves.
  void advanceFrame();
  std::int64_t frame() const { return frame_; }
  Seconds now() const { return framesToSeconds(frame_); }

  // Background stops frames from doing work; the clock still counts.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  void end() { ended_ = true; }
  bool ended() const { return ended_; }

  void addFrameEndHook(std::function<void()> hook) { frameEnd_.push_back(std::move(hook)); }
  // Tears the scenes down; their leave handlers run while the engine still stands.
  void shutDown();

 private:
  // The nodes of one tree that had actions when it was last walked, in the walk's order:
  // depth first, each node before its children, children in drawing order. Valid while the
  // root and the tree's revision are those of that walk.
  struct MovingNodes {
    const Node* root = nullptr;
    std::uint64_t revision = 0;
    std::vector<Node*> nodes;
  };

  void finishTransition();
  void stepTree(Node* root, MovingNodes& moving);
  void walkForMovingNodes(Node* root, MovingNodes& moving);
  void announce(const char* kind, Scene& scene);

  Trace& trace_;
  InputRouter* input_ = nullptr;
  Ref<Scene> running_;
  Ref<Scene> outgoing_;
  bool inTransition_ = false;
  Seconds fadeElapsed_ = 0;
  std::atomic<std::int64_t> frame_{0};  // read by the trace's clock from any thread
  bool paused_ = false;
  bool ended_ = false;
  std::function<Ref<Scene>()> firstOverride_;
  std::vector<std::function<void()>> frameEnd_;
  std::vector<std::string> expected_;
  MovingNodes movingOutgoing_;
  MovingNodes movingRunning_;
  // stepTree's lists, kept so that every frame reuses their storage.
  std::vector<Node*> pending_;
  std::vector<Ref<Node>> busy_;
};

// The class name of the layer a scene holds, as the trace reports it.
std::string sceneName(const Scene& scene);

}  // namespace engine
