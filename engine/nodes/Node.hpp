// The scene-graph node: geometry, drawing order, children, actions and stage lifecycle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/basics/Geometry.hpp"
#include "engine/basics/Time.hpp"
#include "engine/nodes/Ref.hpp"

namespace engine {

class Action;
class Scene;

class Node : public RefCounted {
 public:
  static Ref<Node> create();
  Node();
  ~Node() override;

  // Set up a freshly allocated node; a subclass's create() hands out only nodes that
  // initialised successfully.
  virtual bool init() { return true; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScale(double s) { scaleX_ = scaleY_ = s; }
  void setScaleX(double s) { scaleX_ = s; }
  void setScaleY(double s) { scaleY_ = s; }
  double rotation() const { return rotation_; }  // degrees, clockwise
  void setRotation(double degrees) { rotation_ = degrees; }
  // Position names the node's lower-left corner instead of its anchor (layers).
  bool anchorIgnoredForPosition() const { return ignoreAnchorForPosition_; }
  void setAnchorIgnoredForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

  bool visible() const { return visible_; }
  // Game code's show and hide: reported to the trace, also when nothing changes.
  void setVisible(bool visible);
  // Loaders and timelines set visibility without reporting it.
  void applyVisible(bool visible) { visible_ = visible; }
  double opacity() const { return opacity_; }  // 0 to 255
  void setOpacity(double opacity) { opacity_ = opacity; }

  int localZ() const { return localZ_; }
  void setLocalZ(int z);
  double globalZ() const { return globalZ_; }
  void setGlobalZ(double z) { globalZ_ = z; }

  // Children, kept in drawing order: local z-order, then the order they were added.
  void addChild(Ref<Node> child, int localZ = 0);
  void addChild(Ref<Node> child, int localZ, std::string name);
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  const std::vector<Ref<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  Node* childByName(const std::string& name) const;
  // Breadth-first: shallowest first, siblings in the order they were added.
  Node* findDescendant(const std::string& name) const;

  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Affine worldToNode() const { return nodeToWorld().inverse(); }
  Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
  Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
  // The node's own rectangle in its parent's coordinates.
  Rect boundingBox() const;
  Rect worldBoundingBox() const;

  // Actions run only while the node is on the stage, and die with it. Effects due at once
  // (a leading call, show or place) happen within runAction when the node is on the stage.
  void runAction(Ref<Action> action);
  void stopAction(const Action* action);
  void stopAllActions();
  // Stops the actions of this node and of every node below it.
  void stopAllActionsInTree();
  std::size_t actionCount() const { return actions_.size(); }
  // Advances this node's actions by one frame; the stage calls it.
  void stepActions(Seconds dt, std::int64_t frame);

  // Moves on whenever a walk of some tree could find other nodes with actions, or find them
  // in another order: a child added or removed, children re-sorted, a node's first action
  // started, a node destroyed. Nodes live on the main thread, and so does this count.
  static std::uint64_t treeRevision() { return treeRevision_; }

  bool onStage() const { return onStage_; }
  Scene* scene() const;

  // Lifecycle, propagated through the tree by the stage and by addChild.
  void enterStage();
  void finishTransition();
  void leaveStage();

 protected:
  virtual void onEnterStage() {}
  virtual void onTransitionFinished() {}
  virtual void onLeaveStage() {}

 private:
  void sortChildren();

  static inline std::uint64_t treeRevision_ = 0;
  std::string name_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0;
  bool ignoreAnchorForPosition_ = false;
  bool visible_ = true;
  double opacity_ = 255;
  int localZ_ = 0;
  double globalZ_ = 0;
  std::uint64_t arrival_ = 0;  // order of addition among siblings
  std::uint64_t nextArrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::vector<Ref<Action>> actions_;
  bool onStage_ = false;
  bool transitionDone_ = false;
};

// Allocates a T, runs its init() and hands it out only when that succeeded.
template <typename T, typename... Args>
Ref<T> createInitialised(Args&&... args) {
  Ref<T> node = makeRef<T>(std::forward<Args>(args)...);
  if (!node->init()) return nullptr;
  return node;
}

}  // namespace engine
