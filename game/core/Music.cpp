// Sound manager.
#include "core/Music.hpp"

#include "app/SettingsKeys.hpp"
#include "engine/content/ImageMenu.hpp"
#include "engine/context/Engine.hpp"
#include "engine/motion/Actions.hpp"

namespace {

// Keeps one music switch in step across memory, the settings store, the music volume and the
// button's picture. The constructor loads it and toggleSound() changes all of them together, while
// effects are played without consulting it. The button and menu pointers stay null until
// addSoundButton() runs, so the methods that use them test for null first.
const char* buttonPicture(bool musicOn) {
  return musicOn ? "soundOn.png" : "soundOff.png";
}

}  // namespace

Music::Music() : settings_(engine::Engine::current().settings()) {
  // With nothing stored yet, music starts off.
  musicOn_ = settings_.getBool(kSoundState, false);
  setbackGroundMusicVolume(musicOn_ ? 1.0 : 0.0);
}

void Music::playbackGroundMusic(const std::string& file) {
  // A track requested while music is off is not started. One already playing goes on silently when
  // the switch is turned off, because toggleSound() changes only the volume.
  if (musicOn_) engine::Engine::current().audio().playMusic(file, true);
}

void Music::setbackGroundMusicVolume(double volume) {
  engine::Engine::current().audio().setMusicVolume(volume);
}

void Music::playEffect(const std::string& file, bool loop) {
  engine::Engine::current().audio().playEffect(file, loop, 1.0, 0.0, 1.0);
}

void Music::stopAllEffect() {
  engine::Engine::current().audio().stopAllEffects();
}

void Music::addSoundButton(engine::Vec2 position, engine::Node* layer) {
  if (layer == nullptr) return;
  const char* picture = buttonPicture(musicOn_);
  // Both states start with the same picture. The callback captures this object, which must
  // therefore outlive the button's last activation.
  engine::Ref<engine::ImageItem> button =
      engine::ImageItem::create(engine::Sprite::create(picture), engine::Sprite::create(picture),
                                [this](engine::ImageItem& sender) { menuSoundCallback(&sender); });
  button->setPosition(position);
  soundButton_ = button.get();
  engine::Ref<engine::ImageMenu> menu = engine::ImageMenu::create({button});
  menu->setPosition({0, 0});
  buttonMenu_ = menu.get();
  layer->addChild(menu, 2);
}

void Music::addSoundButton(double x, double y, engine::Node* layer) {
  addSoundButton(engine::Vec2{x, y}, layer);
}

void Music::menuSoundCallback(engine::Node* sender) {
  if (sender != nullptr && sender == soundButton_) toggleSound();
}

void Music::toggleSound() {
  const bool gateOpen = settings_.getBool(kTouchState, true);
  if (soundButton_ != nullptr)
    soundButton_->runAction(engine::sequence({
        // The scales are absolute, so the 0.4 s bounce ends at 1.0 whatever scale the button had
        // when pressed.
        engine::eased(engine::Easing::CubicInOut, engine::scaleTo(0.2, 0.8)),
        engine::eased(engine::Easing::CubicInOut, engine::scaleTo(0.2, 1.0)),
    }));
  if (!gateOpen) return;  // the press shows, but changes nothing
  musicOn_ = !musicOn_;
  // Stored at each flip, so the next scene's Music object starts with the same choice.
  settings_.setBool(kSoundState, musicOn_);
  setbackGroundMusicVolume(musicOn_ ? 1.0 : 0.0);
  if (soundButton_ != nullptr) {
    soundButton_->setNormalImage(engine::Sprite::create(buttonPicture(musicOn_)));
    soundButton_->setPressedImage(engine::Sprite::create(buttonPicture(musicOn_)));
  }
}

void Music::showSoundBtn() {
  if (buttonMenu_ == nullptr) return;
  buttonMenu_->setVisible(true);
  buttonMenu_->setEnabled(true);
}

void Music::hideSoundBtn() {
  if (buttonMenu_ == nullptr) return;
  buttonMenu_->setVisible(false);
  buttonMenu_->setEnabled(false);
}
