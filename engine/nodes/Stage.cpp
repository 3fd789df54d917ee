// Frame loop and scene changes.
#include "engine/nodes/Stage.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/basics/Trace.hpp"
#include "engine/nodes/Action.hpp"
#include "engine/nodes/Input.hpp"

namespace engine {

std::string sceneName(const Scene& scene) {
  const Node* shown = scene.children().empty() ? &scene : scene.children().front().get();
  const char* mangled = typeid(*shown).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

Stage::~Stage() {
  shutDown();
}

void Stage::shutDown() {
  Ref<Scene> running = std::move(running_);
  Ref<Scene> outgoing = std::move(outgoing_);
  running_ = nullptr;
  outgoing_ = nullptr;
  inTransition_ = false;
  if (outgoing && outgoing->onStage()) outgoing->leaveStage();
  if (running && running->onStage()) running->leaveStage();
}

void Stage::announce(const char* kind, Scene& scene) {
  trace_.emit(kind, {{"name", sceneName(scene)}});
}

void Stage::runFirst(Ref<Scene> scene) {
  if (firstOverride_) {
    auto make = std::move(firstOverride_);
    firstOverride_ = nullptr;
    if (Ref<Scene> replacement = make()) scene = replacement;
  }
  if (!scene) return;
  if (running_) {
    replace(scene);
    return;
  }
  running_ = scene;
  announce("scene", *scene);
  scene->enterStage();
  announce("ready", *scene);
  scene->finishTransition();
}

void Stage::replace(Ref<Scene> scene) {
  if (!scene) return;
  if (!running_) {
    runFirst(scene);
    return;
  }
  if (inTransition_) {
    // The first change is cut short: its old scene leaves now.
    Ref<Scene> old = std::move(outgoing_);
    outgoing_ = nullptr;
    if (old && old->onStage()) old->leaveStage();
  }
  announce("scene", *scene);
  expected_.clear();
  outgoing_ = running_;
  running_ = scene;
  inTransition_ = true;
  fadeElapsed_ = 0;
  if (input_) input_->setEnabled(false);
  scene->enterStage();
}

double Stage::fadeProgress() const {
  return inTransition_ ? std::min(1.0, fadeElapsed_ / kFadeSeconds) : 1.0;
}

void Stage::finishTransition() {
  Ref<Scene> old = std::move(outgoing_);
  outgoing_ = nullptr;
  inTransition_ = false;
  if (old && old->onStage()) old->leaveStage();
  old = nullptr;  // the old scene is released here, with all it holds
  if (input_) input_->setEnabled(true);
  Ref<Scene> scene = running_;
  announce("ready", *scene);
  scene->finishTransition();
}

void Stage::walkForMovingNodes(Node* root, MovingNodes& moving) {
  moving.root = root;
  moving.revision = Node::treeRevision();
  moving.nodes.clear();
  pending_.assign(1, root);
  while (!pending_.empty()) {
    Node* node = pending_.back();
    pending_.pop_back();
    if (node->actionCount() > 0) moving.nodes.push_back(node);
    const auto& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending_.push_back(it->get());
  }
}

void Stage::stepTree(Node* root, MovingNodes& moving) {
  if (root == nullptr) return;
  // Between walks no node has started its first action and the tree has kept its shape, so
  // the nodes with actions now are those of the last walk that still have some.
  if (moving.root != root || moving.revision != Node::treeRevision())
    walkForMovingNodes(root, moving);
  // The busy nodes are held until all have stepped: a callback may take others off the tree.
  for (Node* node : moving.nodes)
    if (node->actionCount() > 0) busy_.emplace_back(node);
  for (const Ref<Node>& node : busy_)
    if (node->onStage()) node->stepActions(kFrameSeconds, frame_);
  busy_.clear();
}

void Stage::advanceFrame() {
  if (ended_) return;
  ++frame_;
  if (!paused_) {
    if (inTransition_) {
      fadeElapsed_ += kFrameSeconds;
      if (fadeElapsed_ >= kFadeSeconds - kTimeEpsilon) finishTransition();
    }
    const Ref<Scene> running = running_;
    const Ref<Scene> outgoing = outgoing_;
    stepTree(outgoing.get(), movingOutgoing_);
    stepTree(running.get(), movingRunning_);
  }
  for (const auto& hook : frameEnd_)
    if (!ended_) hook();
}

}  // namespace engine
