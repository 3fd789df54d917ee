// Dragging the pizza's jug: let go short it flies home and its hint comes back; caught on
// the way it stays in the finger; dropped on its place it stays there for the rest of the
// touch.
#include <gtest/gtest.h>

#include "cooking/pizza/GamePlayScenePizza.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::SimRun;

namespace {

constexpr engine::Vec2 kJugHome{223.25, 492.11};
constexpr engine::Vec2 kJugPlace{500, 330};  // the centre of "jugW"

int linesAt(SimRun& run, double t, const std::string& what) {
  int count = 0;
  for (const auto& line : testing_support::timedLines(run.events()))
    count += std::abs(line.t - t) < 1e-6 && line.what == what;
  return count;
}

TEST(PizzaDrag, ShortReleaseGoesHomeCaughtItStaysDroppedItStays) {
  SimRun run("GamePlayScenePizza");
  auto& pizza = dynamic_cast<GamePlayScenePizza&>(*run.scene()->children().front());
  engine::Node& jug = *pizza.layoutRoot()->childByName("jug");
  engine::Node& place = *pizza.layoutRoot()->childByName("jugW");
  ASSERT_TRUE(run.waitUntil([&] { return pizza.steps().isEnabled(1); }, 10));
  run.script("tap fridgeDoor");
  ASSERT_TRUE(run.waitUntil([&] { return pizza.steps().isEnabled(2); }, 2));

  // Carried part of the way and let go: home in 0.5 s, then the hint again.
  const double letGo = run.now();
  run.script("down jug\nmove 360 420");
  EXPECT_EQ(jug.position(), (engine::Vec2{360, 420}));
  EXPECT_EQ(jug.localZ(), 11);
  run.script("up 360 420");
  EXPECT_EQ(linesAt(run, letGo, "stopSounds"), 1);
  run.wait(0.25);
  EXPECT_GT(jug.position().x, kJugHome.x + 1) << "on its way, not there at once";
  run.wait(0.25);
  EXPECT_NEAR(jug.position().x, kJugHome.x, 1e-9);
  EXPECT_NEAR(jug.position().y, kJugHome.y, 1e-9);
  EXPECT_EQ(linesAt(run, letGo + 0.5, "clip indication.csb jugOnTable loop"), 1);
  EXPECT_TRUE(pizza.steps().isEnabled(2)) << "the jug can be tried again";
  EXPECT_FALSE(pizza.steps().isEnabled(3));

  // Let go again and caught on the way home: the finger keeps it, the hint stays paused.
  const double second = run.now();
  run.script("down jug\nmove 330 440\nup 330 440\nwait 0.2\ndown jug");
  const engine::Vec2 caught = jug.position();
  run.wait(0.5);
  EXPECT_EQ(jug.position(), caught);
  EXPECT_EQ(linesAt(run, second + 0.5, "clip indication.csb jugOnTable loop"), 0);

  // Onto its place: dropped during the move; the rest of the touch leaves it there.
  const double dropped = run.now();
  run.script("move jugW");
  EXPECT_FALSE(jug.visible());
  EXPECT_TRUE(place.visible());
  EXPECT_FALSE(pizza.steps().isEnabled(2));
  const engine::Vec2 left = jug.position();
  EXPECT_EQ(left, kJugPlace);
  run.script("move 300 560\nup 300 560");
  EXPECT_EQ(jug.position(), left);
  EXPECT_EQ(linesAt(run, dropped, "stopSounds"), 0);
  run.wait(0.25);
  EXPECT_GT(place.position().y, kJugPlace.y + 13) << "the jug on the table bounces 15 points";
  EXPECT_LE(place.position().y, kJugPlace.y + 15);
  run.wait(0.25);
  EXPECT_NEAR(place.position().y, kJugPlace.y, 1e-9);
  EXPECT_EQ(jug.position(), left) << "a dropped item never goes home";
  EXPECT_TRUE(pizza.steps().isEnabled(3));
  EXPECT_EQ(linesAt(run, dropped + 0.5, "clip indication.csb haldiOnTable loop"), 1);
}

}  // namespace
