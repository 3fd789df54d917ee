// Particle files.
#include "engine/content/ParticleLook.hpp"

#include "engine/basics/JsonFields.hpp"

namespace engine {

namespace {

// Keeps the count of live particles bounded, whatever a file asks for.
constexpr double kMostLiveParticles = 5000;

// Zero is accepted; only values below it fail. The fallback goes through the same check.
double positive(JsonFields& fields, const char* key, double fallback) {
  const double value = fields.number(key).value_or(fallback);
  if (value < 0) fields.fail(std::string("'") + key + "' must not be negative");
  return value;
}

}  // namespace

// Reads each field over the defaults of a fresh ParticleLook, so a file needs to name only what it
// changes. A DataError thrown on the way is turned into `error` and an empty result, and no
// half-read look gets out.
std::optional<ParticleLook> ParticleLook::parse(const std::string& text, std::string& error) {
  try {
    const JsonRef document = parseJson(text);
    JsonFields fields(document.get(), "the file");
    ParticleLook look;
    look.rate = positive(fields, "rate", look.rate);
    // Read without the sign check, since a negative duration means emission until stopped.
    look.duration = fields.number("duration").value_or(look.duration);
    look.lifetime = positive(fields, "lifetime", look.lifetime);
    look.lifetimeVariance = positive(fields, "lifetimeVariance", look.lifetimeVariance);
    look.speed = fields.number("speed").value_or(look.speed);
    look.speedVariance = positive(fields, "speedVariance", look.speedVariance);
    look.angle = fields.number("angle").value_or(look.angle);
    look.angleVariance = positive(fields, "angleVariance", look.angleVariance);
    look.gravity = fields.pair("gravity").value_or(look.gravity);
    look.spread = fields.pair("spread").value_or(look.spread);
    look.startSize = positive(fields, "startSize", look.startSize);
    look.endSize = positive(fields, "endSize", look.endSize);
    look.startColour = fields.colour("startColour").value_or(look.startColour);
    look.endColour = fields.colour("endColour").value_or(look.endColour);
    fields.finish();
    // Rate times longest life estimates how many particles are alive at once. The defaults give 30
    // * (0.8 + 0.2) = 30; a rate of 1000 with a lifetime of 4 and a variance of 2 gives 6000 and
    // is refused.
    if (look.rate * (look.lifetime + look.lifetimeVariance) > kMostLiveParticles)
      fields.fail("'rate' times the longest lifetime must stay below " +
                  std::to_string(static_cast<int>(kMostLiveParticles)));
    return look;
  } catch (const DataError& fault) {
    error = fault.message;
    return std::nullopt;
  }
}

}  // namespace engine
