// The sound button: its picture follows the stored switch, a press animates it, and only a
// press with the touch gate open flips the switch.
#include <gtest/gtest.h>

#include "core/loadAd.hpp"
#include "engine/content/ImageMenu.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::TestEngine;

namespace {

// Serves both as the button's place and as the point to tap. The two agree because the menu
// holding the button sits at 0, 0.
constexpr engine::Vec2 kButtonAt{926.59, 467.27};

class Probe : public loadAd {
 public:
  static engine::Ref<Probe> create() { return engine::createInitialised<Probe>(); }
};

// The engine is declared before the layer, so it is destroyed after it and is still there when the
// layer is released.
struct SoundButton : ::testing::Test {
  TestEngine engine;
  engine::Ref<Probe> layer;

  // A scene with the button, made after the switch was stored as `musicOn`.
  void enter(bool musicOn) {
    // The switch has to be stored before the button is added, because the button takes its first
    // picture from it. The closing clear drops the events of this set-up.
    engine->settings().setBool("soundState", musicOn);
    layer = Probe::create();
    engine->stage().runFirst(engine::Scene::holding(layer));
    layer->addSoundButton(kButtonAt, layer.get());
    engine.clearEvents();
  }
  // Gives null before a button has been added. The helpers below use the result unchecked, so
  // enter() has to come first.
  engine::ImageMenu* menu() const {
    for (const auto& child : layer->children())
      if (auto* m = dynamic_cast<engine::ImageMenu*>(child.get())) return m;
    return nullptr;
  }
  engine::ImageItem& button() const {
    return static_cast<engine::ImageItem&>(*menu()->children().front());
  }
  // Joins the pictures for the resting and the pressed state; both must change together, or the
  // old one would show during a press.
  std::string pictures() const {
    return button().normalImage()->picture() + " " + button().pressedImage()->picture();
  }
  std::vector<std::string> effects() const {
    return briefLines(engine.events(), {"set", "volume", "music"});
  }
};

TEST_F(SoundButton, SitsInItsOwnMenuAtZeroAboveTheSceneShowingTheStoredSwitch) {
  enter(false);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->localZ(), 2);
  EXPECT_EQ(menu()->position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(button().position(), kButtonAt);
  EXPECT_EQ(pictures(), "soundOff.png soundOff.png");
  EXPECT_TRUE(menu()->name().empty());
  EXPECT_TRUE(button().name().empty());
}

// The half second between the taps lets the 0.4 s press animation finish before the second one.
TEST_F(SoundButton, PressWithTheGateOpenFlipsTheSwitchBothWays) {
  enter(true);
  engine.tap(kButtonAt);
  EXPECT_EQ(effects(), (std::vector<std::string>{"set soundState false", "volume 0"}));
  EXPECT_EQ(pictures(), "soundOff.png soundOff.png");
  engine.run(0.5);
  engine.clearEvents();
  engine.tap(kButtonAt);
  EXPECT_EQ(effects(), (std::vector<std::string>{"set soundState true", "volume 1"}));
  EXPECT_EQ(pictures(), "soundOn.png soundOn.png");
}

TEST_F(SoundButton, PressWithTheGateClosedOnlyAnimates) {
  enter(true);
  // The gate is closed after enter() because creating the layer opens it. This write would count
  // as an effect, so it is cleared before the tap.
  layer->disableSceneTouch();
  engine.clearEvents();
  engine.tap(kButtonAt);
  engine.run(0.2);
  EXPECT_NEAR(button().scaleX(), 0.8, 1e-9);
  engine.run(0.2);
  EXPECT_NEAR(button().scaleX(), 1.0, 1e-9);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(pictures(), "soundOn.png soundOn.png");
  EXPECT_DOUBLE_EQ(engine->audio().musicVolume(), 1.0);
}

// Each way takes 0.2 s. Half-way down, cubic in-out gives 4 * 0.5^3 = 0.5 of the change, so the
// scale is 1 - 0.2 * 0.5 = 0.9.
TEST_F(SoundButton, PressAnimatesDownAndBackEasedOverTwoFifthsOfASecond) {
  enter(false);
  engine.tap(kButtonAt);
  engine.run(0.1);
  EXPECT_NEAR(button().scaleX(), 0.9, 1e-9);  // cubic in-out is half-way at half time
  engine.run(0.1);
  EXPECT_NEAR(button().scaleY(), 0.8, 1e-9);
  engine.run(0.2);
  EXPECT_NEAR(button().scaleY(), 1.0, 1e-9);
}

// The callback compares the sender with its own button. Another node and null are both ignored,
// though the gate is open.
TEST_F(SoundButton, OnlyItsOwnButtonToggles) {
  enter(true);
  engine::Ref<engine::Node> stranger = engine::Node::create();
  layer->menuSoundCallback(stranger.get());
  layer->menuSoundCallback(nullptr);
  EXPECT_TRUE(effects().empty());
  layer->menuSoundCallback(&button());
  EXPECT_EQ(effects(), (std::vector<std::string>{"set soundState false", "volume 0"}));
}

// Hiding works on the menu as a whole, and a hidden menu takes no press. The stored switch stays
// as it was, so the first press after showing turns the sound off.
TEST_F(SoundButton, HiddenButtonIgnoresPressesUntilShownAgain) {
  enter(true);
  layer->hideSoundBtn();
  EXPECT_FALSE(menu()->visible());
  engine.tap(kButtonAt);
  EXPECT_TRUE(effects().empty());
  layer->showSoundBtn();
  EXPECT_TRUE(menu()->visible());
  engine.tap(kButtonAt);
  EXPECT_EQ(effects(), (std::vector<std::string>{"set soundState false", "volume 0"}));
}

// Showing and hiding are allowed before there is a button, and adding one without a parent creates
// nothing.
TEST(SoundButtonAbsent, ShowingHidingAndTogglingBeforeItExistsChangeNothingVisible) {
  TestEngine engine;
  engine->settings().setBool("soundState", true);
  engine::Ref<Probe> layer = Probe::create();
  engine.clearEvents();
  layer->showSoundBtn();
  layer->hideSoundBtn();
  EXPECT_TRUE(engine.events().empty());
  layer->addSoundButton(kButtonAt, nullptr);
  EXPECT_TRUE(layer->children().empty());
}

// Muting sets the volume to 0 and leaves the track and the looping effect running: two toggles add
// no second music line and no stopSounds. The third leaves the switch off, and the next layer's
// button reads that from the settings, not from the layer that changed it.
TEST(SoundSwitch, MutingKeepsTheTrackAndANewSceneShowsTheStoredState) {
  TestEngine engine;
  engine->settings().setBool("soundState", true);
  engine::Ref<Probe> menuScene = Probe::create();
  menuScene->playbackGroundMusic("bg.mp3");
  menuScene->playEffect("loop.mp3", true);
  menuScene->toggleSound();
  menuScene->toggleSound();
  EXPECT_EQ(briefLines(engine.events(), {"music", "volume", "stopSounds"}),
            (std::vector<std::string>{"volume 1", "music bg.mp3 loop", "volume 0", "volume 1"}));
  menuScene->toggleSound();
  engine::Ref<Probe> next = Probe::create();
  next->addSoundButton(kButtonAt, next.get());
  const auto& item = static_cast<engine::ImageItem&>(*next->children().front()->children().front());
  EXPECT_EQ(item.normalImage()->picture(), "soundOff.png");
}

}  // namespace
