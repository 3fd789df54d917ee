// The step runner.
#include "cooking/StepRunner.hpp"

#include <algorithm>

#include "engine/basics/Log.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/Node.hpp"

namespace cooking {

// Runs a dish's step table. A touch goes through the table in order, and each enabled step whose
// target contains the point is fired. Firing clears the step's flag, applies its immediate effects
// and queues its beats as one timed sequence on the stage's runner node. Effects act on the stage
// or set the flag of another step, which is how the chain moves on.
bool hitTest(const engine::Node& node, engine::Vec2 world) {
  const engine::Vec2 local = node.parent() ? node.parent()->toNodeSpace(world) : world;
  return node.boundingBox().contains(local);
}

StepRunner::StepRunner(StepTable table, StepStage& stage)
    : table_(std::move(table)), stage_(stage) {}

const Step* StepRunner::find(int step) const {
  for (const Step& s : table_)
    if (s.number == step) return &s;
  return nullptr;
}

void StepRunner::setEnabled(int step, bool enabled) {
  enabled_[step] = enabled;
}

bool StepRunner::isEnabled(int step) const {
  const auto it = enabled_.find(step);
  // A step with no entry counts as disabled, so clearing the map is enough to disable everything.
  return it != enabled_.end() && it->second;
}

void StepRunner::disableAll() {
  // Sequences already running are not stopped here; an Enable effect still waiting in one will set
  // its flag again.
  enabled_.clear();
}

engine::Node* StepRunner::targetNode(int number) const {
  const Step* step = find(number);
  engine::Node* root = stage_.layoutRoot();
  if (step == nullptr || root == nullptr) return nullptr;
  engine::Node* holder = root;
  // An empty container means the node hangs directly under the layout root. A container that isn't
  // found gives null rather than falling back to the root.
  if (!step->target.container.empty()) holder = root->childByName(step->target.container);
  return holder ? holder->childByName(step->target.node) : nullptr;
}

bool StepRunner::hits(const Step& step, engine::Vec2 world) const {
  const engine::Node* node = targetNode(step.number);
  return node != nullptr && hitTest(*node, world);
}

bool StepRunner::touch(engine::Vec2 world) {
  bool fired = false;
  for (const Step& step : table_) {
    // The flag is read as the loop reaches each row, so a step enabled by an earlier row's
    // immediate effects is tested against this same touch.
    if (!isEnabled(step.number) || !hits(step, world)) continue;
    fire(step.number);
    fired = true;
  }
  return fired;
}

void StepRunner::fire(int number) {
  const Step* step = find(number);
  if (step == nullptr) return;
  // Cleared before the effects are applied, so that a step which enables itself stays enabled.
  setEnabled(number, false);
  apply(step->atOnce);
  if (step->then.empty()) return;
  std::vector<engine::Ref<engine::Action>> sequence;
  for (const Beat& beat : step->then) {
    // Waits add up along the sequence: beats with waits of 1 and 0.5 apply their effects 1 s and
    // 1.5 s after the start. A beat without effects just lengthens the pause.
    sequence.push_back(engine::wait(beat.wait));
    if (!beat.effects.empty()) {
      // The table outlives every sequence it starts: the scene owns both.
      const std::vector<Effect>* effects = &beat.effects;
      sequence.push_back(engine::call([this, effects] { apply(*effects); }));
    }
  }
  stage_.sequenceRunner().runAction(engine::sequence(std::move(sequence)));
}

void StepRunner::apply(const std::vector<Effect>& effects) {
  for (const Effect& effect : effects) {
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          // Exactly one branch matches the type held. A new kind of effect needs its own branch
          // here, or it compiles and does nothing.
          if constexpr (std::is_same_v<E, Sound>) stage_.playSound(e.file, e.loop);
          if constexpr (std::is_same_v<E, Clip>) stage_.playClip(e.timeline, e.clip, e.loop);
          if constexpr (std::is_same_v<E, StopSounds>) stage_.stopEffects();
          if constexpr (std::is_same_v<E, Celebrate>) stage_.celebrateNow();
          if constexpr (std::is_same_v<E, Enable>) setEnabled(e.step, true);
          if constexpr (std::is_same_v<E, Custom>) e.run();
        },
        effect);
  }
}

std::vector<int> StepRunner::enabledSteps() const {
  std::vector<int> out;
  for (const Step& step : table_)
    if (isEnabled(step.number)) out.push_back(step.number);
  return out;
}

std::vector<std::string> StepRunner::sounds() const {
  std::vector<std::string> files;
  const auto add = [&files](const std::vector<Effect>& effects) {
    // Sounds started from inside a Custom effect can't be seen here and are not listed.
    for (const Effect& effect : effects)
      if (const auto* sound = std::get_if<Sound>(&effect);
          sound != nullptr && std::find(files.begin(), files.end(), sound->file) == files.end())
        files.push_back(sound->file);
  };
  for (const Step& step : table_) {
    add(step.atOnce);
    for (const Beat& beat : step.then) add(beat.effects);
  }
  return files;
}

}  // namespace cooking
