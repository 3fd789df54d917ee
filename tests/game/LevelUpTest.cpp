// The level-end popup over a stand-in dish: it waits for its entrance clip, then each button
// starts the scene its dish number leads to; the dish scenes are stand-ins that record their
// making.
#include <gtest/gtest.h>

#include "cooking/LevelUp.hpp"
#include "cooking/cake/GamePlaySceneCake.hpp"
#include "engine/content/LayoutCache.hpp"
#include "engine/context/Engine.hpp"
#include "engine/nodes/NodePath.hpp"
#include "overlays/exitMenu.hpp"
#include "support/SceneStandIns.hpp"
#include "support/SimRun.hpp"
#include "support/TraceText.hpp"

using testing_support::CountingLayer;
using testing_support::framedLines;
using testing_support::StandIn;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kPizza = "GamePlayScenePizza";
constexpr const char* kCake = "GamePlaySceneCake";
constexpr const char* kIceCream = "GamePlaySceneIceCream";
constexpr const char* kHotDog = "GamePlaySceneHotDog";
constexpr const char* kSpaghetti = "GamePlaySceneSpaghetti";
constexpr const char* kSelection = "GamePlaySceneSelection";

// The frame in which each panel's buttons start to act.
constexpr int kLevelEndReady = 51;  // 1.67 s
constexpr int kGameEndReady = 36;   // 1.17 s

engine::Ref<engine::Scene> plainDish() {
  return engine::Scene::holding(CountingLayer::create());
}

// A dish with its exit menu, as the dish scenes set it up.
engine::Ref<engine::Scene> dishWithExitMenu() {
  engine::Ref<CountingLayer> dish = CountingLayer::create();
  engine::Ref<exitMenu> overlay = exitMenu::createExitMenu(nullptr, dish.get());
  overlay->setGlobalZ(10);
  dish->addChild(overlay, 30);
  return engine::Scene::holding(dish);
}

// A stand-in dish under the runner, the six scenes the popup can start, and the hand-over.
class DishRun {
 public:
  explicit DishRun(engine::SceneRegistry::Factory dish = plainDish)
      : run("Dish", {}, testing_support::gameWith(scenes(std::move(dish)))) {}

  CountingLayer& dish() { return static_cast<CountingLayer&>(*run.scene()->children().front()); }

  // The dish hands over: the popup at z 20 over it, shown in its level-end or game-end form.
  void finish(int dishNumber, bool gameEnd) {
    finished = engine::Ref<CountingLayer>(&dish());
    popup = LevelUp::createLevelUp(nullptr, finished.get(), dishNumber);
    ASSERT_TRUE(popup);
    finished->addChild(popup, 20);
    run.clear();
    origin = run.now();
    gameEnd ? popup->showGameEnd() : popup->showLevelEnd();
  }
  // Waits until `frame` frames after the hand-over, then taps the node at `path`.
  void tapAt(int frame, const std::string& path) {
    run.wait(origin + frame / 30.0 - run.now() - 1e-9);
    run.script("tap " + path);
  }
  Lines heard() const { return framedLines(run.events(), origin, {"sound", "stopSounds", "clip"}); }
  engine::Rect box(const char* path) {
    return engine::findByPath(*run.scene(), path)->worldBoundingBox();
  }

  std::vector<std::string> made;  // the scenes started, by class name
  testing_support::SimRun run;
  engine::Ref<CountingLayer> finished;  // the dish the popup was put over
  engine::Ref<LevelUp> popup;
  double origin = 0;

 private:
  std::vector<StandIn> scenes(engine::SceneRegistry::Factory dish) {
    std::vector<StandIn> all{{"Dish", std::move(dish)}};
    for (const char* name : {kPizza, kCake, kIceCream, kHotDog, kSpaghetti, kSelection})
      all.push_back(testing_support::recordingStandIn(name, made));
    return all;
  }
};

TEST(LevelUpPopup, LevelEndPlaysItsSoundAndClipAndIgnoresTouchesUntilReady) {
  DishRun game;
  game.finish(3, false);
  game.tapAt(kLevelEndReady - 1, "black/bg/done");
  EXPECT_TRUE(game.made.empty());
  game.tapAt(kLevelEndReady, "black/bg/done");
  EXPECT_EQ(game.heard(), (Lines{"@0 sound sounds/completion.mp3", "@0 clip levelUp.csb ani1",
                                 "@51 stopSounds", "@51 sound sounds/selection.mp3"}));
  EXPECT_EQ(game.made, (Lines{kIceCream}));
  EXPECT_EQ(testing_support::layoutFaults(game.run.events()), Lines{});
}

// The next dish's layout is read during the entrance, before the buttons act, so that its scene
// is built sooner.
TEST(LevelUpPopup, TheLevelEndReadsTheNextDishsLayoutBeforeItIsReady) {
  DishRun game;
  engine::Engine& engine = engine::Engine::current();
  const std::string cake = *engine.files().readText(GamePlaySceneCake::kLayoutFile);
  game.finish(1, false);
  EXPECT_FALSE(engine.layoutCache().holds(cake));
  game.run.wait((kLevelEndReady - 1) / 30.0);
  EXPECT_TRUE(engine.layoutCache().holds(cake));
}

TEST(LevelUpPopup, GameEndHasNoSoundOfItsOwnAndIsReadySooner) {
  DishRun game;
  game.finish(5, true);
  game.tapAt(kGameEndReady - 1, "black/gameDone/home");
  EXPECT_TRUE(game.made.empty());
  game.tapAt(kGameEndReady, "black/gameDone/home");
  EXPECT_EQ(game.heard(), (Lines{"@0 clip levelUp.csb ani2", "@36 stopSounds",
                                 "@36 sound sounds/selection.mp3"}));
  EXPECT_EQ(game.made, (Lines{kSelection}));
  EXPECT_EQ(testing_support::layoutFaults(game.run.events()), Lines{});
}

TEST(LevelUpPopup, TheShownPanelComesOnScreenAndTheOtherRestsOffIt) {
  const engine::Rect screen{{0, 0}, {960, 640}};
  struct Form {
    bool gameEnd;
    int ready;
    const char* shown;
    const char* other;
  };
  for (const Form& form : {Form{false, kLevelEndReady, "black/bg", "black/gameDone"},
                           Form{true, kGameEndReady, "black/gameDone", "black/bg"}}) {
    DishRun game;
    game.finish(5, form.gameEnd);
    EXPECT_FALSE(game.box(form.shown).intersects(screen)) << form.shown;
    game.run.wait(form.ready / 30.0);
    for (const auto& child : engine::findByPath(*game.run.scene(), form.shown)->children())
      EXPECT_TRUE(child->worldBoundingBox().intersects(screen)) << child->name();
    EXPECT_LT(game.box(form.shown).maxX(), 890) << "clear of the button column";
    EXPECT_FALSE(game.box(form.other).intersects(screen)) << form.other;
  }
}

struct ButtonCase {
  int dish;
  bool gameEnd;
  const char* button;
  const char* leadsTo;  // nullptr: a miss, the popup stays
};

TEST(LevelUpPopup, EachButtonLeadsWhereItsDishNumberSays) {
  const std::vector<ButtonCase> cases = {
      {3, false, "black/bg/done", kIceCream},
      {1, false, "black/bg/done", kPizza},
      {3, true, "black/gameDone/refresh", kIceCream},
      {5, true, "black/gameDone/refresh", kSpaghetti},
      {5, true, "black/gameDone/home", kSelection},
      {1, false, "black/bg/next", kCake},
      {4, false, "black/bg/next", kSpaghetti},
      {5, false, "black/bg/next", nullptr},
      {2, false, "black/bg", nullptr},
  };
  for (const ButtonCase& c : cases) {
    const std::string what = std::to_string(c.dish) + " " + c.button;
    DishRun game;
    game.finish(c.dish, c.gameEnd);
    game.tapAt(kLevelEndReady, c.button);
    EXPECT_EQ(game.heard().back(), "@51 sound sounds/selection.mp3") << what;
    if (c.leadsTo) {
      EXPECT_EQ(game.made, (Lines{c.leadsTo})) << what;
      // Leaving removed every listener, so the dish below never heard the touch.
      EXPECT_EQ(game.finished->touchesHeard(), 0) << what;
      EXPECT_EQ(game.run.engine().input().listenerCount(), 0u) << what;
    } else {
      EXPECT_TRUE(game.made.empty()) << what;
      EXPECT_EQ(game.finished->touchesHeard(), 1) << what;
      game.run.script(std::string("tap ") +
                      (c.gameEnd ? "black/gameDone/refresh" : "black/bg/done"));
      EXPECT_EQ(game.made.size(), 1u) << what << ": the popup stays usable";
    }
  }
}

TEST(LevelUpPopup, AHiddenNextButtonDoesNotReact) {
  DishRun game;
  game.finish(2, false);
  engine::findByPath(*game.run.scene(), "black/bg/next")->applyVisible(false);
  game.tapAt(kLevelEndReady, "black/bg/next");
  EXPECT_TRUE(game.made.empty());
  EXPECT_EQ(game.heard().back(), "@51 sound sounds/selection.mp3");
}

TEST(LevelUpPopup, RunSceneNumberStartsTheDishesOfTheChainOnly) {
  DishRun game;
  game.finish(1, false);
  for (int n = 0; n <= 6; ++n) game.popup->runSceneNumber(n);
  EXPECT_EQ(game.made, (Lines{kPizza, kCake, kIceCream, kHotDog, kSpaghetti}));
}

TEST(LevelUpPopup, WaitsWhileTheExitConfirmationOwnsTheScreen) {
  DishRun game(dishWithExitMenu);
  game.finish(3, false);
  game.run.script("wait 1.7\nback\nwait 0.5");
  // The edge of "done" that the confirmation's own buttons leave uncovered.
  const engine::Rect done = game.box("black/bg/done");
  ASSERT_FALSE(game.box("bg/yes").contains({done.center().x, done.minY() + 2}));
  const std::string tapDone =
      "tap " + std::to_string(done.center().x) + " " + std::to_string(done.minY() + 2);
  game.run.script(tapDone + "\ntap bg/no");
  EXPECT_TRUE(game.made.empty());
  EXPECT_EQ(game.heard().back(), "@66 clip exitMenu.csb exitOut");
  game.run.script("wait 0.5\n" + tapDone);
  EXPECT_EQ(game.made, (Lines{kIceCream}));
}

}  // namespace

// Autoplay taps the first offer: the button that leads on, once the panel's buttons act.
TEST(LevelUpPopup, OffersTheShownPanelsButtonsOnceReadyTheOneLeadingOnFirst) {
  struct Form {
    int dish;
    bool gameEnd;
    int ready;
    Lines labels;
    const char* first;
  };
  for (const Form& form :
       {Form{2, false, kLevelEndReady, {"next", "done"}, "black/bg/next"},
        Form{5, false, kLevelEndReady, {"done"}, "black/bg/done"},
        Form{5, true, kGameEndReady, {"home", "refresh"}, "black/gameDone/home"}}) {
    SCOPED_TRACE(form.first);
    DishRun game;
    game.finish(form.dish, form.gameEnd);
    game.run.wait((form.ready - 1) / 30.0);
    EXPECT_TRUE(game.popup->offers().empty());
    game.run.wait(1 / 30.0);
    const std::vector<Offer> offers = game.popup->offers();
    Lines labels;
    for (const Offer& offer : offers) labels.push_back(offer.label);
    EXPECT_EQ(labels, form.labels);
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers[0].at, game.box(form.first).center());
  }
}
