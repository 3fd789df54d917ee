// The picture-button menu: which touches it claims, when it acts, and swapping pictures.
#include <gtest/gtest.h>

#include "engine/content/ImageMenu.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Puts a menu with one item over a layer whose own listener claims whatever touch reaches it. A
// touch the menu claims never gets to that listener, so the two counters tell who took it. Tests
// give places in design points, which are turned into view pixels because that is what the input
// takes. Pressing and releasing are separate steps, so the item can be looked at in between.
struct SoundButton : ::testing::Test {
  TestEngine engine;
  Ref<Layer> layer = Layer::create();
  Ref<ImageItem> item;
  Ref<ImageMenu> menu;
  int activations = 0;
  int heardBelow = 0;

  void SetUp() override {
    // Like the sound button: one 64 x 64 item (its picture is missing) at (926, 467).
    item = ImageItem::create(Sprite::create("soundOn.png"), Sprite::create("soundOn.png"),
                             [this](ImageItem&) { ++activations; });
    item->setPosition({926, 467});
    menu = ImageMenu::create({item});
    TouchHandlers below;
    below.down = [this](const Touch&) {
      ++heardBelow;
      return true;
    };
    engine->input().addTouchListener(*layer, below, true);
    // The menu sits above the layer it is added to, so it is asked about a touch before the
    // layer's listener.
    layer->addChild(menu, 2);
    engine->stage().runFirst(Scene::holding(layer));
  }
  void down(Vec2 at) { engine->input().touchDown(0, engine->screen().glToView(at)); }
  void up(Vec2 at) { engine->input().touchUp(0, engine->screen().glToView(at)); }
};

TEST_F(SoundButton, ClaimsOnlyTouchesOnItsItemAndActsOnRelease) {
  // The item reaches 32 points each way from its centre: x 894 to 958, y 435 to 499. The second
  // and third places are just inside opposite corners, the fourth just past the left edge and the
  // fifth just past the top.
  const struct {
    Vec2 at;
    bool onItem;
  } cases[] = {{{926, 467}, true},  {{895, 436}, true},  {{957, 498}, true},
               {{893, 467}, false}, {{926, 500}, false}, {{33, 590}, false}};
  for (const auto& c : cases) {
    activations = heardBelow = 0;
    down(c.at);
    EXPECT_EQ(item->pressed(), c.onItem) << c.at.x << "," << c.at.y;
    up(c.at);
    EXPECT_EQ(activations, c.onItem ? 1 : 0) << c.at.x << "," << c.at.y;
    EXPECT_EQ(heardBelow, c.onItem ? 0 : 1) << c.at.x << "," << c.at.y;
  }
}

TEST_F(SoundButton, ReleaseOffTheItemDoesNotAct) {
  down({926, 467});
  // Moving off the item already lifts it, before the finger does.
  engine->input().touchMove(0, engine->screen().glToView({700, 300}));
  EXPECT_FALSE(item->pressed());
  up({700, 300});
  EXPECT_EQ(activations, 0);
}

TEST_F(SoundButton, HiddenOrDisabledMenuLetsTheTouchThrough) {
  menu->setVisible(false);
  engine.tap({926, 467});
  menu->setVisible(true);
  menu->setEnabled(false);
  engine.tap({926, 467});
  layer->setVisible(false);  // a hidden parent hides the menu too
  menu->setEnabled(true);
  engine.tap({926, 467});
  EXPECT_EQ(activations, 0);
  // The layer's listener hears the third tap too, even though its layer is hidden: being hidden
  // stops the menu from claiming but does not silence a listener.
  EXPECT_EQ(heardBelow, 3);
  layer->setVisible(true);
  engine.tap({926, 467});
  EXPECT_EQ(activations, 1);
}

TEST_F(SoundButton, SwappedPicturesTakeTheItemsPlace) {
  Ref<Sprite> off = Sprite::create("soundOff.png");
  off->setContentSize({100, 80});
  item->setNormalImage(off);
  item->setPressedImage(off);  // one sprite for both, as the sound button does it
  EXPECT_EQ(item->normalImage(), off.get());
  EXPECT_EQ(item->pressedImage(), off.get());
  EXPECT_EQ(off->parent(), item.get());
  // Both old sprites are gone, and the shared one is a child once, not twice.
  EXPECT_EQ(item->children().size(), 1u);
  EXPECT_EQ(item->contentSize(), (Size{100, 80}));
  // The item now spans x 876 to 976 and y 427 to 507. The old one ended at 958 and 499, so this
  // touch would have missed it.
  down({970, 500});  // inside the larger picture only
  // Showing the pressed picture must not hide the normal one when they are the same sprite.
  EXPECT_TRUE(off->visible());
  up({970, 500});
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(engine.events("texture").empty());
}

TEST_F(SoundButton, ActivationThatTakesTheMenuDownIsSafe) {
  Ref<ImageItem> lone = ImageItem::create(Sprite::create("x.png"), Sprite::create("x.png"),
                                          [](ImageItem& it) { it.parent()->removeFromParent(); });
  lone->setPosition({100, 100});
  Ref<ImageMenu> other = ImageMenu::create({lone});
  layer->addChild(other, 3);
  // With these references dropped, the layer holds the menu and the menu its item. The item's
  // action then removes the menu while the touch that set it off is still being handled.
  other = nullptr;
  lone = nullptr;
  engine.tap({100, 100});
  engine.tap({100, 100});
  // The menu claimed the first tap and was gone by the second, which fell through to the layer.
  EXPECT_EQ(heardBelow, 1);
}

}  // namespace
