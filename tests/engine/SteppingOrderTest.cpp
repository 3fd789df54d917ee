// The order in which the stage steps the nodes of a tree, frame after frame, as the tree and
// the nodes' actions change: always depth first, each node before its children, children in
// drawing order, and only nodes that had actions when the frame began.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/motion/Actions.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

using Order = std::vector<std::string>;

// Writes its node's name at every step; runs for `steps` frames, or for ever, and calls `each`
// after writing.
class Recorder : public Action {
 public:
  Recorder(Order& order, int steps, std::function<void()> each)
      : order_(order), steps_(steps), each_(std::move(each)) {}
  bool step(Node& target, Seconds& budget) override {
    if (budget <= 0) return false;  // nothing is due within runAction
    budget = 0;
    order_.push_back(target.name());
    if (each_) each_();
    return steps_ > 0 && ++stepped_ >= steps_;
  }
  void reset() override { stepped_ = 0; }
  Seconds duration() const override { return kForever; }

 private:
  Order& order_;
  int steps_;
  int stepped_ = 0;
  std::function<void()> each_;
};

// A scene of a, b (holding b1) and c, added with rising z, each recording for ever; d sits
// between a and b without actions.
struct Tree {
  explicit Tree(TestEngine& engine) : engine(engine) {
    Ref<Scene> scene = Scene::create();
    Ref<Layer> layer = Layer::create();
    for (const auto& [name, z] :
         std::vector<std::pair<std::string, int>>{{"a", 1}, {"d", 2}, {"b", 3}, {"c", 4}}) {
      nodes[name] = Node::create();
      layer->addChild(nodes[name], z, name);
    }
    nodes["b1"] = Node::create();
    nodes["b"]->addChild(nodes["b1"], 0, "b1");
    scene->addChild(layer);
    engine->stage().runFirst(scene);
    for (const char* name : {"c", "b1", "b", "a"}) record(name);
    frame();  // the actions' first frame
  }

  void record(const std::string& name, int steps = 0, std::function<void()> each = nullptr) {
    nodes[name]->runAction(makeRef<Recorder>(order, steps, std::move(each)));
  }
  Order frame() {
    order.clear();
    engine->stage().advanceFrame();
    return order;
  }

  TestEngine& engine;
  std::map<std::string, Ref<Node>> nodes;
  Order order;
};

struct Case {
  const char* what;
  std::function<void(Tree&)> change;
  Order inTheFrame;  // the frame in which the change is made, or the one after it
  Order after;       // the next frame
};

TEST(SteppingOrder, FollowsTheTreeAsItChanges) {
  const std::vector<Case> cases = {
      {"nothing changes", [](Tree&) {}, {"a", "b", "b1", "c"}, {"a", "b", "b1", "c"}},
      {"a node starts its first action while the stage steps",
       [](Tree& t) { t.record("a", 1, [&t] { t.record("d"); }); },
       {"a", "a", "b", "b1", "c"},
       {"a", "d", "b", "b1", "c"}},
      {"a node ahead removes one behind it while the stage steps",
       [](Tree& t) { t.record("a", 1, [&t] { t.nodes["b"]->removeFromParent(); }); },
       {"a", "a", "c"},
       {"a", "c"}},
      {"a node behind removes one ahead of it while the stage steps",
       [](Tree& t) { t.record("c", 1, [&t] { t.nodes["a"]->removeFromParent(); }); },
       {"a", "b", "b1", "c", "c"},
       {"b", "b1", "c"}},
      {"a node moves under another between frames",
       [](Tree& t) {
         Ref<Node> c = t.nodes["c"];
         c->removeFromParent();
         t.nodes["a"]->addChild(c, 0, "c");
       },
       {"a", "c", "b", "b1"},  // c's action goes with it
       {"a", "c", "b", "b1"}},
      {"a node's drawing order changes between frames",
       [](Tree& t) { t.nodes["a"]->setLocalZ(9); },
       {"b", "b1", "c", "a"},
       {"b", "b1", "c", "a"}},
      {"a node's actions end, then it starts another",
       [](Tree& t) {
         t.nodes["b"]->stopAllActions();
         t.record("b1", 1, [&t] { t.record("b"); });
       },
       {"a", "b1", "b1", "c"},  // b1's second action steps once, then starts b's
       {"a", "b", "b1", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine engine;
    Tree tree(engine);
    c.change(tree);
    EXPECT_EQ(tree.frame(), c.inTheFrame);
    EXPECT_EQ(tree.frame(), c.after);
  }
}

}  // namespace
