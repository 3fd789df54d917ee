// The characters' parts stay joined: in every frame of every clip of each character's own
// timeline, each part (head, arm, legs) still overlaps the body it belongs to, so no gap opens
// between them while a clip turns, lifts or squashes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Layout.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/Scene.hpp"
#include "support/TestEngine.hpp"

using testing_support::TestEngine;

namespace {

// How far two parts must overlap each way: the width of the pictures' outline.
constexpr double kJoin = 3;

double overlap(double lowA, double highA, double lowB, double highB) {
  return std::min(highA, highB) - std::max(lowA, lowB);
}

struct Character {
  const char* file;
  const char* body;  // "." when the root itself is the body
};

class CharacterParts : public ::testing::TestWithParam<Character> {
 protected:
  TestEngine engine;
  void SetUp() override { engine->files().addSearchFolder("scenes"); }
};

TEST_P(CharacterParts, StayJoinedToTheBodyInEveryFrameOfEveryClip) {
  const Character character = GetParam();
  engine::Ref<engine::Node> root = engine::Layout::loadNode(character.file);
  engine::Ref<engine::Timeline> timeline = engine::Layout::loadTimeline(character.file);
  ASSERT_TRUE(root && timeline);
  engine::Node* body =
      std::string(character.body) == "." ? root.get() : root->childByName(character.body);
  ASSERT_NE(body, nullptr);
  std::vector<engine::Node*> parts;
  for (const engine::Ref<engine::Node>& child : root->children())
    if (child.get() != body) parts.push_back(child.get());
  ASSERT_FALSE(parts.empty());

  engine->stage().runFirst(engine::Scene::holding(root));
  timeline->runOn(*root);
  for (const std::string& clip : timeline->clipNames()) {
    timeline->play(clip, false);
    const int frames = static_cast<int>(std::lround(timeline->clipDuration(clip) * 30));
    for (int frame = 0; frame <= frames; ++frame) {
      const engine::Rect joined = body->worldBoundingBox();
      for (engine::Node* part : parts) {
        const engine::Rect box = part->worldBoundingBox();
        EXPECT_GE(overlap(box.minX(), box.maxX(), joined.minX(), joined.maxX()), kJoin)
            << character.file << " " << clip << " frame " << frame << ": " << part->name();
        EXPECT_GE(overlap(box.minY(), box.maxY(), joined.minY(), joined.maxY()), kJoin)
            << character.file << " " << clip << " frame " << frame << ": " << part->name();
      }
      engine->stage().advanceFrame();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TheCast, CharacterParts,
    ::testing::Values(Character{"boy.csb", "."}, Character{"girl.csb", "."},
                      Character{"chef.csb", "."}, Character{"cakeBoy.csb", "."},
                      Character{"cakeGirl.csb", "."}, Character{"cakeChef.csb", "."},
                      Character{"iceCreamchef.csb", "."}, Character{"pizzaChef.csb", "body"},
                      Character{"pizzaGirl.csb", "body"}, Character{"hotDogChef.csb", "body"},
                      Character{"spaghettiBoy.csb", "body"}, Character{"spaghettiGirl.csb", "body"},
                      Character{"spaghettiChef.csb", "body"}),
    [](const ::testing::TestParamInfo<Character>& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

}  // namespace
