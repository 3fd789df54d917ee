// Node geometry, tree and lifecycle.
#include "engine/nodes/Node.hpp"

#include <algorithm>
#include <deque>

#include "engine/basics/Trace.hpp"
#include "engine/nodes/Action.hpp"
#include "engine/nodes/Input.hpp"
#include "engine/nodes/NodeServices.hpp"
#include "engine/nodes/Scene.hpp"
#include "engine/nodes/Stage.hpp"
#include "engine/nodes/Stats.hpp"

namespace engine {

// Builds and maintains a tree in which parents own their children through Ref while children point
// back with a raw pointer. Adding or removing a child below a node that is on the stage also runs
// the child's lifecycle handlers, parents first on entering and children first on leaving.
// Transforms are worked out afresh from the nodes' fields at each call. Actions started by
// runAction are advanced by stepActions until they finish or are stopped. Changes that could alter
// a walk for nodes with actions raise the shared treeRevision_, by which the stage knows whether
// its last walk still holds.
Ref<Node> Node::create() {
  return createInitialised<Node>();
}

Node::Node() {
  NodeServices::current().stats.nodeCreated();
}

Node::~Node() {
  ++treeRevision_;
  // Whoever still holds one of its actions (a timeline, say) must see that it is over.
  for (const Ref<Action>& action : actions_) action->setCancelled(true);
  // Children held elsewhere outlive this node and must not keep a dangling parent pointer.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  // Services must still be installed here, so nodes have to be destroyed before they are taken
  // away.
  NodeServices& services = NodeServices::current();
  services.input.forgetNode(this);
  services.stats.nodeDestroyed();
}

void Node::setVisible(bool visible) {
  visible_ = visible;
  NodeServices::current().trace.emit(
      "visible",
      {{"node", name_}, {"parent", parent_ ? parent_->name_ : std::string()}, {"value", visible}});
}

void Node::setLocalZ(int z) {
  localZ_ = z;
  // Arrival numbers survive a change of z: with A and B added at 0, raising A to 1 gives B, A, and
  // setting it back to 0 gives A, B again.
  if (parent_) parent_->sortChildren();
}

void Node::addChild(Ref<Node> child, int localZ) {
  // A child that still has a parent is left where it is; moving it means removing it first.
  if (!child || child->parent_ != nullptr) return;
  child->parent_ = this;
  child->localZ_ = localZ;
  child->arrival_ = nextArrival_++;
  children_.push_back(child);
  sortChildren();
  if (onStage_) {
    child->enterStage();
    // During a fade the child only enters; this node's own finishTransition reaches it later.
    if (transitionDone_) child->finishTransition();
  }
}

void Node::addChild(Ref<Node> child, int localZ, std::string name) {
  // Named before it is added, so that its enter handler already sees the name.
  if (child) child->setName(std::move(name));
  addChild(std::move(child), localZ);
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ref<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  Ref<Node> keep = *it;  // alive until its leave handlers have run
  // Erased first, so a leave handler that calls removeFromParent finds nothing to do; parent_
  // stays set until the handlers have run, so they can still reach the scene.
  children_.erase(it);
  ++treeRevision_;
  if (keep->onStage_) keep->leaveStage();
  keep->parent_ = nullptr;
}

void Node::removeFromParent() {
  // This may release the last reference, so the caller needs its own Ref to use the node
  // afterwards.
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

// Looks at direct children only, in drawing order, so among equal names the lowest z wins, unlike
// in findDescendant.
Node* Node::childByName(const std::string& name) const {
  for (const Ref<Node>& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

Node* Node::findDescendant(const std::string& name) const {
  // Breadth-first in the order children were added, not in drawing order.
  std::deque<const Node*> queue{this};
  while (!queue.empty()) {
    const Node* node = queue.front();
    queue.pop_front();
    std::vector<Node*> byArrival;
    for (const Ref<Node>& child : node->children_) byArrival.push_back(child.get());
    std::sort(byArrival.begin(), byArrival.end(),
              [](const Node* a, const Node* b) { return a->arrival_ < b->arrival_; });
    for (Node* child : byArrival) {
      if (child->name_ == name) return child;
    }
    for (Node* child : byArrival) queue.push_back(child);
  }
  return nullptr;
}

void Node::sortChildren() {
  ++treeRevision_;
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
    return a->arrival_ < b->arrival_;
  });
}

// The rightmost factor applies first. With pivot (50, 20), position (200, 100) and scale 2, the
// corner (0, 0) goes to (-50, -20), (-100, -40), then (100, 60).
Affine Node::nodeToParent() const {
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  const Vec2 at = ignoreAnchorForPosition_ ? position_ + pivot : position_;
  return Affine::translation(at.x, at.y) * Affine::rotationClockwise(rotation_) *
         Affine::scaling(scaleX_, scaleY_) * Affine::translation(-pivot.x, -pivot.y);
}

Affine Node::nodeToWorld() const {
  Affine transform = nodeToParent();
  for (const Node* p = parent_; p != nullptr; p = p->parent_)
    transform = p->nodeToParent() * transform;
  return transform;
}

Rect Node::boundingBox() const {
  return nodeToParent().applyToRect({{0, 0}, contentSize_});
}

Rect Node::worldBoundingBox() const {
  return nodeToWorld().applyToRect({{0, 0}, contentSize_});
}

void Node::runAction(Ref<Action> action) {
  if (!action) return;
  action->setCancelled(false);
  // An action started in frame 10 is first due in frame 11, even when started from another
  // action's callback.
  action->setFirstFrame(NodeServices::current().stage.frame() + 1);
  // Only the first action makes this node new to the stage's walk; later ones leave its list
  // valid.
  if (actions_.empty()) ++treeRevision_;
  actions_.push_back(action);
  if (!onStage_) return;
  // What is due at once happens at once; the rest of its time counts from the next frame.
  Ref<Node> keepAlive(this);
  Seconds none = 0;
  if (action->step(*this, none) && !action->cancelled()) stopAction(action.get());
}

// Finished actions also end here, so cancelled() tells holders that an action is over, not that it
// was cut short.
void Node::stopAction(const Action* action) {
  std::erase_if(actions_, [action](const Ref<Action>& a) {
    if (a.get() != action) return false;
    a->setCancelled(true);
    return true;
  });
}

void Node::stopAllActions() {
  const std::vector<Ref<Action>> stopped = std::move(actions_);
  actions_.clear();
  for (const Ref<Action>& a : stopped) a->setCancelled(true);
}

void Node::stopAllActionsInTree() {
  stopAllActions();
  for (const Ref<Node>& child : children_) child->stopAllActionsInTree();
}

void Node::stepActions(Seconds dt, std::int64_t frame) {
  // A callback may stop, replace or add actions, or tear the node down: after each step the
  // list is searched again for the first action due that has not stepped in this frame. Those
  // started meanwhile are due from the next frame on.
  Ref<Node> keepAlive(this);
  while (true) {
    const auto due = std::find_if(actions_.begin(), actions_.end(), [frame](const Ref<Action>& a) {
      return a->firstFrame() <= frame && a->steppedFrame() != frame;
    });
    if (due == actions_.end()) return;
    const Ref<Action> action = *due;
    // Marked before stepping, so the search moves on to another action even if this one stays in
    // the list.
    action->setSteppedFrame(frame);
    Seconds budget = dt;
    if (action->step(*this, budget) && !action->cancelled()) stopAction(action.get());
  }
}

Scene* Node::scene() const {
  const Node* top = this;
  while (top->parent_) top = top->parent_;
  // Null when the topmost node is not a Scene, as in a detached subtree.
  return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::enterStage() {
  // Set before the handler, so children it adds enter through addChild and the loop below skips
  // them.
  onStage_ = true;
  onEnterStage();
  const std::vector<Ref<Node>> snapshot = children_;
  for (const Ref<Node>& child : snapshot)
    if (child->parent_ == this && !child->onStage_) child->enterStage();
}

void Node::finishTransition() {
  // A child added by onTransitionFinished is finished by addChild and then met again in the
  // snapshot; this stops a second run.
  if (transitionDone_) return;
  transitionDone_ = true;
  onTransitionFinished();
  const std::vector<Ref<Node>> snapshot = children_;
  for (const Ref<Node>& child : snapshot)
    if (child->parent_ == this && child->onStage_) child->finishTransition();
}

void Node::leaveStage() {
  const std::vector<Ref<Node>> snapshot = children_;
  for (const Ref<Node>& child : snapshot)
    if (child->parent_ == this && child->onStage_) child->leaveStage();
  onLeaveStage();
  // Cleared after the handler, which therefore still sees the node on the stage.
  onStage_ = false;
  transitionDone_ = false;
}

}  // namespace engine
