// Node geometry, drawing order and lookups.
#include <gtest/gtest.h>

#include "engine/nodes/DrawOrder.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Builds small trees in memory and checks where points and boxes land, in which order nodes are
// drawn and found, and which changes are recorded as events. Each test creates its engine before
// its nodes, so the nodes are also released while it still exists.
TEST(Node, BoundingBoxFollowsAnchorScaleAndParent) {
  TestEngine engine;
  Ref<Node> parent = Node::create();
  parent->setPosition({100, 50});
  parent->setScale(2);
  Ref<Node> child = Node::create();
  child->setContentSize({10, 20});
  child->setAnchor({0.5, 0.5});
  child->setPosition({30, 40});
  parent->addChild(child);
  // Half of (10, 20) is taken off the position: (30 - 5, 40 - 10) = (25, 30).
  const Rect local = child->boundingBox();
  EXPECT_EQ(local.origin, (Vec2{25, 30}));
  EXPECT_EQ(local.size, (Size{10, 20}));
  // The parent doubles, then shifts: (25 * 2 + 100, 30 * 2 + 50) = (150, 110).
  const Rect world = child->worldBoundingBox();
  EXPECT_EQ(world.origin, (Vec2{150, 110}));
  EXPECT_EQ(world.size, (Size{20, 40}));
  // The way back: (160 - 100) / 2 = 30 and (130 - 50) / 2 = 40.
  const Vec2 back = parent->toNodeSpace({160, 130});
  EXPECT_NEAR(back.x, 30, 1e-9);
  EXPECT_NEAR(back.y, 40, 1e-9);
}

TEST(Node, LayerScalesAboutItsAnchorWithPositionAtItsCorner) {
  TestEngine engine;
  Ref<Layer> layer = Layer::create();
  layer->setAnchor({0, 0});
  layer->setScaleY(0.9);
  // 640 * 0.9 = 576, while the edge at 0 stays put.
  EXPECT_NEAR(layer->toWorldSpace({480, 640}).y, 576, 1e-9);
  EXPECT_NEAR(layer->toWorldSpace({480, 0}).y, 0, 1e-9);
}

TEST(Node, RotationIsClockwise) {
  TestEngine engine;
  Ref<Node> node = Node::create();
  node->setRotation(90);
  // With y pointing up, a clockwise quarter turn takes the x axis to negative y.
  const Vec2 p = node->toWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, -10, 1e-9);
}

TEST(Node, ChildrenDrawByLocalZThenArrival) {
  TestEngine engine;
  Ref<Node> root = Node::create();
  Ref<Node> a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  root->addChild(a, 1, "a");
  root->addChild(b, -1, "b");
  root->addChild(c, 1, "c");
  root->addChild(d, 0, "d");
  d->setGlobalZ(5);
  std::string order;
  for (Node* n : drawOrder(*root)) order += n->name().empty() ? "r" : n->name();
  // b lies below its parent r, a and c share a z and keep their arrival order, and d comes last
  // because global z outranks local z.
  EXPECT_EQ(order, "bracd");
}

TEST(Node, FindsDescendantsBreadthFirstInOrderAdded) {
  TestEngine engine;
  Ref<Node> root = Node::create();
  Ref<Node> deep = Node::create();
  Ref<Node> shallow = Node::create();
  Ref<Node> holder = Node::create();
  holder->addChild(deep, 0, "x");
  root->addChild(holder, -5, "holder");
  root->addChild(shallow, 3, "x");
  // The nearer node wins, although the deeper one's branch was added first.
  EXPECT_EQ(root->findDescendant("x"), shallow.get());
  EXPECT_EQ(root->findDescendant("missing"), nullptr);
  EXPECT_EQ(root->childByName("holder"), holder.get());
}

TEST(Node, GameVisibilityChangesReachTheTraceLoaderOnesDoNot) {
  TestEngine engine;
  Ref<Node> parent = Node::create();
  parent->setName("plate");
  Ref<Node> node = Node::create();
  node->setName("cake");
  parent->addChild(node);
  node->applyVisible(false);
  // Recorded even though the node is already hidden.
  node->setVisible(false);
  node->setVisible(true);
  const auto events = engine.events("visible");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text("node"), "cake");
  EXPECT_EQ(events[0].text("parent"), "plate");
  EXPECT_EQ(std::get<bool>(*events[0].field("value")), false);
}

TEST(Node, SpriteWithoutItsPictureStillHasATouchableSize) {
  TestEngine engine;
  Ref<Sprite> sprite = Sprite::create("no/such/picture.png");
  EXPECT_EQ(sprite->contentSize(), Sprite::kMissingPictureSize);
  sprite->setTexture("other.png");
  EXPECT_EQ(engine.events("texture").size(), 1u);
}

}  // namespace
