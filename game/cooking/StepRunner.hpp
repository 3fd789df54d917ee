// Runs a dish's step table: the enabled flags, hit tests in table order, each step's effects
// and its timed sequence, which ends by enabling the next step.
#pragma once

#include <map>
#include <vector>

#include "cooking/StepTable.hpp"
#include "engine/basics/Geometry.hpp"

namespace engine {
class Node;
}

namespace cooking {

// What the effects act on: the dish scene.
class StepStage {
 public:
  virtual ~StepStage() = default;
  virtual void playSound(const std::string& file, bool loop) = 0;
  virtual void stopEffects() = 0;
  virtual void celebrateNow() = 0;
  virtual void playClip(const std::string& timeline, const std::string& clip, bool loop) = 0;
  // The node whose children the targets name, and the node that runs the sequences.
  virtual engine::Node* layoutRoot() = 0;
  virtual engine::Node& sequenceRunner() = 0;
};

class StepRunner {
 public:
  StepRunner(StepTable table, StepStage& stage);

  void setEnabled(int step, bool enabled);
  bool isEnabled(int step) const;
  void disableAll();

  // Tests every enabled step in table order against a touch at `world` (design points) and
  // fires each one hit. Answers whether any fired.
  bool touch(engine::Vec2 world);
  // Fires a step as if its target had been tapped.
  void fire(int step);
  void apply(const std::vector<Effect>& effects);

  std::vector<int> enabledSteps() const;
  // The node a step's tap must land on; nothing when the layout lacks it.
  engine::Node* targetNode(int step) const;
  const StepTable& table() const { return table_; }
  // The sound files the table plays, each once, in the order of its steps.
  std::vector<std::string> sounds() const;

 private:
  const Step* find(int step) const;
  bool hits(const Step& step, engine::Vec2 world) const;

  StepTable table_;
  StepStage& stage_;
  std::map<int, bool> enabled_;
};

// True when `node`'s bounding box contains the world point, taken into the node's parent's
// space once.
bool hitTest(const engine::Node& node, engine::Vec2 world);

}  // namespace cooking
