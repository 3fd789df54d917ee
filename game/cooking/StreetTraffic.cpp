// The car's and the bird's rounds.
#include "cooking/StreetTraffic.hpp"

namespace cooking {

// Builds endless background rounds whose moves have fixed durations, so speed depends on distance.
engine::Ref<engine::Action> carRound(engine::Vec2 end, engine::Vec2 restart) {
  return engine::forever(
      engine::sequence({engine::moveTo(13, end), engine::place(restart), engine::wait(2)}));
}

engine::Ref<engine::Action> birdRound(engine::Vec2 rest, std::function<void()> flap) {
  // One round lasts 7.33 + 3 + 0.67 = 11 s, and flap is called at its end.
  return engine::forever(engine::sequence({
      engine::moveTo(7.33, {-112.29, 566.6}),
      engine::place({1080, 566.6}),
      engine::moveTo(3, rest),
      engine::wait(0.67),
      engine::call(std::move(flap)),
  }));
}

}  // namespace cooking
