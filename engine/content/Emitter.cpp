// Particle emitters.
#include "engine/content/Emitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"
#include "engine/basics/Trace.hpp"
#include "engine/content/ContentServices.hpp"
#include "engine/nodes/Action.hpp"
#include "engine/nodes/NodeServices.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

namespace {

// Computes a particle effect from the clock alone. create reads the look from its file, and
// restart and stop only move the two times between which particles are born. particles() then
// works out, from those times and the look, which numbered particles are alive now and where each
// has got to. Nothing is stored per particle, so the same instant gives the same dots.
Seconds now() {
  return NodeServices::current().stage.now();
}

// A fixed mix of the particle's number into uniform values, so a particle is the same
// every time it is drawn.
class ParticleDice {
 public:
  explicit ParticleDice(std::uint64_t seed) : state_(seed) {}
  // Uniform in [-1, 1].
  double spread() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 53 bits, which a double holds exactly; dividing by 2^52 gives 0 up to 2,
    // and the subtraction centres that on zero.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }

 private:
  std::uint64_t state_;
};

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double p) {
  // b - a is computed as int, so a falling channel works: 200 to 100 at p = 0.25 gives 175.
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * p));
}

}  // namespace

Ref<Emitter> Emitter::create(const std::string& file) {
  ParticleLook look;
  if (const auto text = ContentServices::current().files.readText(file)) {
    std::string error;
    if (auto read = ParticleLook::parse(*text, error))
      look = *read;
    else
      logText("particles " + file + ": " + error + "; using the default look");
  } else {
    logText("particles " + file + ": no such file; using the default look");
  }
  return createInitialised<Emitter>(file, look);
}

Emitter::Emitter(std::string file, ParticleLook look)
    : file_(std::move(file)), look_(look), start_(now()), stopped_(kForever) {
  setAnchor({0.5, 0.5});
}

void Emitter::restart() {
  NodeServices::current().trace.emit("particle", {{"file", file_}, {"op", std::string("reset")}});
  start_ = now();
  stopped_ = kForever;
  ++round_;
}

void Emitter::stop() {
  NodeServices::current().trace.emit("particle", {{"file", file_}, {"op", std::string("stop")}});
  // The earlier time wins, so a second stop does not lengthen the emission.
  stopped_ = std::min(stopped_, now());
}

bool Emitter::active() const {
  const Seconds t = now();
  // A negative duration emits until stopped. This can be false while particles() still returns
  // dots in flight.
  return t < stopped_ && (look_.duration < 0 || t < start_ + look_.duration);
}

std::vector<Particle> Emitter::particles() const {
  std::vector<Particle> out;
  const Seconds t = now();
  const ParticleLook& k = look_;
  if (k.rate <= 0) return out;
  Seconds end = std::min(t, stopped_);
  if (k.duration >= 0) end = std::min(end, start_ + k.duration);
  const Seconds longest = k.lifetime + k.lifetimeVariance;
  // Particles born longer ago than the longest life are skipped: with rate 10, start 0, longest
  // life 2 and t = 5, the loop runs from 30 to 50.
  const auto first =
      static_cast<std::int64_t>(std::max(0.0, std::ceil((t - longest - start_) * k.rate)));
  const auto last = static_cast<std::int64_t>(std::floor((end - start_) * k.rate + kTimeEpsilon));
  for (std::int64_t i = first; i <= last; ++i) {
    // The round sits above the low 40 bits, apart from the particle's number. The draws below
    // follow a fixed order; changing it changes how every particle looks.
    ParticleDice dice((round_ << 40) ^ static_cast<std::uint64_t>(i));
    // At least one frame of life keeps the division by life below away from zero.
    const Seconds life = std::max(kFrameSeconds, k.lifetime + k.lifetimeVariance * dice.spread());
    const Seconds age = t - (start_ + static_cast<double>(i) / k.rate);
    const double angle = (k.angle + k.angleVariance * dice.spread()) * M_PI / 180.0;
    const double speed = k.speed + k.speedVariance * dice.spread();
    const Vec2 born{k.spread.x * dice.spread(), k.spread.y * dice.spread()};
    // The epsilon in last can admit a particle a hair before its birth, and first allows for the
    // longest life, so both ends are checked again here.
    if (age < 0 || age >= life) continue;
    const double p = age / life;
    Particle particle;
    particle.position = born + Vec2{std::cos(angle), std::sin(angle)} * (speed * age) +
                        k.gravity * (0.5 * age * age);
    particle.size = k.startSize + (k.endSize - k.startSize) * p;
    particle.colour = {
        mix(k.startColour.r, k.endColour.r, p), mix(k.startColour.g, k.endColour.g, p),
        mix(k.startColour.b, k.endColour.b, p), mix(k.startColour.a, k.endColour.a, p)};
    out.push_back(particle);
  }
  return out;
}

}  // namespace engine
