// The dish selection under the runner: its entry, the car, hand and clouds to the frame, the
// five dish areas in their order, rate us, home, the gate and the exit menu, and the texture
// purge on entry.
#include <gtest/gtest.h>

#include "app/DishList.hpp"
#include "app/SettingsKeys.hpp"
#include "app/StoreAddresses.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "overlays/exitMenu.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::SimRun;

namespace {

// The kinds of event a touch on this scene can be seen by. An empty list under this filter means
// that a touch did none of them; settings writes are not among them.
const std::vector<std::string> kSeen = {"sound", "stopSounds", "particle", "visible", "url",
                                        "log",   "scene",      "clip",     "bridge"};
const std::string kSelectionSound = "sound sounds/selection.mp3";

// The wanted times count from the origin, either the scene's start or the moment of a tap. An
// empty result means every wanted line came at its time.
std::string missingSince(SimRun& run, double origin,
                         const std::vector<testing_support::Timed>& want) {
  return testing_support::missingLines(testing_support::timedLines(run.events()), origin, want);
}

// Looks from the running scene downwards, so a result must not be kept across a scene change. The
// callers use it without a null check and need a path that exists.
engine::Node* node(SimRun& run, const std::string& path) {
  return engine::findByPath(*run.scene(), path);
}

// Valid only while the selection is the running scene: the cast is to a reference and throws if
// the first child is of another type.
GamePlaySceneSelection& selection(SimRun& run) {
  return dynamic_cast<GamePlaySceneSelection&>(*run.scene()->children().front());
}

// The car's pass repeats every 16.67 s from 1 s on, so the 36 s run here hold the starts at 1,
// 17.67 and 34.34 s and end before the fourth at 51.01 s.
TEST(Selection, EntryThenCarHandAndCloudsToTheFrame) {
  SimRun run("GamePlaySceneSelection");
  std::vector<double> handY;
  for (int frame = 0; frame < 30; ++frame) {
    run.wait(1.0 / 30);
    handY.push_back(node(run, "handP")->position().y);
  }
  run.wait(35);
  EXPECT_EQ(missingSince(run, 0,
                         {{0, R"(bridge {"calling_method_name":"callChartBoostInterAd"})"},
                          {0, "particle particles/click_1.plist stop"},
                          {0, "particle particles/moveParticle.plist stop"},
                          {0, "sound sounds/speaking/1.mp3"},
                          {1, "sound car.mp3"},
                          {1, "clip selection.csb allAni"},
                          {5, "clip cloud.csb cloudAni loop"},
                          {1 + 16.67, "sound car.mp3"},
                          {1 + 16.67, "clip selection.csb allAni"},
                          {1 + 2 * 16.67, "sound car.mp3"},
                          {1 + 2 * 16.67, "clip selection.csb allAni"}}),
            "");
  // The clouds' clip loops by itself and is logged once, while each pass of the car starts its
  // clip anew. The count would expose an extra start that the timed list does not ask for.
  EXPECT_EQ(briefLines(run.events(), {"clip"}).size(), 4u);  // three passes and the clouds
  // 9 points up in 0.25 s and back in 0.25 s, twice a second.
  EXPECT_NEAR(*std::max_element(handY.begin(), handY.end()), 509, 0.7);
  // Index 14 is the sample at 0.5 s and index 29 the one at 1 s, both ends of a full up and down.
  // The peak at 0.25 s falls between samples 7 and 8, where a steady motion has reached 508.4;
  // that is why the maximum is allowed 0.7.
  EXPECT_NEAR(handY[14], 500, 1e-6);
  EXPECT_NEAR(handY[29], 500, 1e-6);

  engine::Node& layer = *run.scene()->children().front();
  const engine::Node* home = nullptr;
  const exitMenu* exit = nullptr;
  for (const auto& child : layer.children()) {
    // The home button is recognised by its picture among the layer's sprites, and the exit menu by
    // its type. Changing the picture's file name breaks this search.
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        sprite && sprite->picture() == "home.png")
      home = sprite;
    if (auto* overlay = dynamic_cast<const exitMenu*>(child.get())) exit = overlay;
  }
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->position(), (engine::Vec2{928, 586}));
  EXPECT_EQ(home->localZ(), 1);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->localZ(), 30);
  EXPECT_EQ(exit->globalZ(), 10);
}

// Every dish gets a fresh run, since the first accepted tap ends all further input on this scene.
// The areas are named from rect1, so the index is raised by one for names and used as it is for
// the lists.
TEST(Selection, EachDishAreaStartsItsDishOneSecondLaterAndNothingElseCanHappenMeanwhile) {
  const std::vector<std::string> dishes = {"GamePlayScenePizza", "GamePlaySceneCake",
                                           "GamePlaySceneIceCream", "GamePlaySceneHotDog",
                                           "GamePlaySceneSpaghetti"};
  for (std::size_t i = 0; i < dishes.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE(dishes[i]);
    SimRun run("GamePlaySceneSelection");
    run.wait(0.5);
    const std::vector<Offer> offers = selection(run).offers();
    ASSERT_EQ(offers.size(), 5u);
    EXPECT_EQ(offers[i].label, dishes[i]);
    // The layout cache is asked by the layout's text rather than by its file name. Checking that
    // it is absent before the tap proves that the tap loaded it, not the scene's entry.
    const std::string layout = *run.engine().files().readText(gameDishes().all()[i].layoutFile);
    EXPECT_FALSE(run.engine().layoutCache().holds(layout));
    run.clear();
    const double tap = run.now();
    run.script("tap rect" + n);
    // Its layout is read during the wait, so that its scene is built sooner.
    EXPECT_TRUE(run.engine().layoutCache().holds(layout));
    // The order matters at the end: the running sounds are stopped first and the selection sound
    // starts after, so it is not cut off by its own tap.
    EXPECT_EQ(
        briefLines(run.events(), kSeen),
        (std::vector<std::string>{
            "particle particles/click_1.plist reset", "particle particles/moveParticle.plist reset",
            "log scene" + n, "visible sParticle" + n + " true",
            "particle particles/dressSparkleR.plist reset", "stopSounds", kSelectionSound}));
    // The listener goes at once, not when the scene changes. This is what makes the taps half-way
    // through the wait, the home button's and the back key included, leave no event at all.
    EXPECT_EQ(run.engine().input().listenerCount(), 0u);
    EXPECT_TRUE(selection(run).offers().empty());
    run.wait(0.5);
    run.clear();
    run.script("tap rect1\ntap rect5\ntap rateUs\ntap 928 586\nback");
    EXPECT_TRUE(run.events().empty());
    run.wait(0.5);
    // The events were cleared at 0.5 s, so this also shows that the later taps did not start a
    // second scene change.
    EXPECT_EQ(briefLines(run.events(), {"scene"}), std::vector<std::string>{"scene " + dishes[i]});
    EXPECT_EQ(missingSince(run, tap, {{1, "scene " + dishes[i]}}), "");
  }
}

// Targets moved over one another, to show the order in which the handler tests them.
TEST(Selection, OverlappingTargetsFollowTheTestOrder) {
  // Each row puts one target over another and taps the shared spot; the events tell which targets
  // acted and in what order.
  struct Case {
    const char* moved;
    const char* onto;
    const char* tapped;
    std::vector<std::string> expected;
    const char* sceneAfter;  // the scene that follows, at once or 1 s later
    double after;
  };
  const std::string url = "url " + store::appDetailsPage();
  // Rate us is tested before the dishes and does not end the handling: its sound and address come
  // first, then dish 3 starts from the same tap. The home button does end it, so rect2 beneath
  // logs no scene2. Between two dishes the first in order wins alone, so rect2 starts the cake and
  // rect4 does nothing.
  const std::vector<Case> cases = {
      {"rateUs",
       "rect3",
       "rect3",
       {kSelectionSound, url, "log scene3", "visible sParticle3 true", "stopSounds",
        kSelectionSound},
       "GamePlaySceneIceCream",
       1},
      {"rect2", "", "rect2", {"stopSounds", kSelectionSound, "scene engine::Layer"}, "MainMenu", 0},
      {"rect4",
       "rect2",
       "rect2",
       {"log scene2", "visible sParticle2 true", "stopSounds", kSelectionSound},
       "GamePlaySceneCake",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    std::vector<std::string> made;
    SimRun run("GamePlaySceneSelection", {},
               testing_support::gameWith({testing_support::recordingStandIn("MainMenu", made)}));
    run.wait(0.5);
    engine::Node* moved = node(run, c.moved);
    // An empty "onto" puts it under the home button.
    moved->setPosition(*c.onto ? node(run, c.onto)->position() : engine::Vec2{928, 586});
    run.clear();
    const double tap = run.now();
    run.script(std::string("tap ") + (*c.onto ? c.tapped : "928 586"));
    EXPECT_EQ(briefLines(run.events(), {"sound", "stopSounds", "url", "log", "visible", "scene"}),
              c.expected);
    // Waits past the dishes' 1 s delay, so one that had wrongly been chosen along with the home
    // button would have started by now.
    run.wait(1.1);
    if (c.after == 0) {
      EXPECT_EQ(made, std::vector<std::string>{c.sceneAfter});
    } else {
      EXPECT_EQ(missingSince(run, tap, {{c.after, std::string("scene ") + c.sceneAfter}}), "");
    }
  }
}

// The point 850 420 lies on no target. Pressing there restarts both emitters, moving carries only
// the follower along, and releasing stops the follower.
TEST(Selection, EmptyPlacesOnlyMakeParticlesAndTheGateOrTheExitMenuStopEverything) {
  SimRun run("GamePlaySceneSelection");
  run.wait(0.5);
  engine::Node& layer = *run.scene()->children().front();
  engine::Emitter* follower = nullptr;
  for (const auto& child : layer.children())
    if (auto* e = dynamic_cast<engine::Emitter*>(child.get());
        e && e->file() == "particles/moveParticle.plist")
      follower = e;
  ASSERT_NE(follower, nullptr);
  run.clear();
  run.script("down 850 420\nmove 700 100");
  EXPECT_EQ(follower->position(), (engine::Vec2{700, 100}));
  EXPECT_TRUE(follower->active());
  run.script("up 700 100");
  EXPECT_EQ(briefLines(run.events(), kSeen),
            (std::vector<std::string>{"particle particles/click_1.plist reset",
                                      "particle particles/moveParticle.plist reset",
                                      "particle particles/moveParticle.plist stop"}));

  // With the gate closed even the particles stay away, so the check comes before any other work on
  // the touch.
  run.engine().settings().setBool(kTouchState, false);
  run.clear();
  run.script("tap rect1\ntap 850 420");
  EXPECT_EQ(briefLines(run.events(), kSeen), std::vector<std::string>{});
  // Opened again, so that the silence in the next part can come only from the exit menu.
  run.engine().settings().setBool(kTouchState, true);

  // The back key's exit confirmation owns the touches until it has slid out again.
  run.script("back\nwait 0.6");
  run.clear();
  run.script("tap rect1\ntap rateUs");
  EXPECT_EQ(briefLines(run.events(), kSeen), std::vector<std::string>{});
  run.script("back\nwait 0.6");
  run.clear();
  // The same tap that was swallowed a moment ago now opens the address, which shows that the scene
  // gets its touches back. No scene line is logged, as no dish lies under it.
  run.script("tap rateUs");
  EXPECT_EQ(briefLines(run.events(), {"url", "log"}),
            std::vector<std::string>{"url " + store::appDetailsPage()});
}

TEST(Selection, EnteringReleasesThePicturesOfTheSceneLeft) {
  std::size_t fresh = 0;
  {
    // The first run is confined to its own block, so it has ended before the second starts. It
    // gives the number of pictures the selection holds when nothing came before it.
    SimRun run("GamePlaySceneSelection");
    fresh = run.engine().textures().cachedCount();
  }
  SimRun run("GamePlaySceneCake");
  run.wait(0.5);
  const std::size_t inCake = run.engine().textures().cachedCount();
  run.script("tap 926.59 595.45");  // the dish's home button
  EXPECT_EQ(briefLines(run.events(), {"scene"}).back(), "scene GamePlaySceneSelection");
  // Without this the equality below could hold for the wrong reason, with the cake scene having
  // added no pictures to release.
  EXPECT_GT(inCake, fresh);
  EXPECT_EQ(run.engine().textures().cachedCount(), fresh);
}

}  // namespace
