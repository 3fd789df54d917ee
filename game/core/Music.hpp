// The game's sound layer over the engine's one audio player: background music muted and
// unmuted by the stored music switch, sound effects that always play, and the on/off button.
#pragma once

#include <string>

#include "engine/basics/Geometry.hpp"

namespace engine {
class ImageItem;
class ImageMenu;
class Node;
class Settings;
}  // namespace engine

class Music {
 public:
  // Takes the music switch from the store and sets the music volume to match.
  Music();
  virtual ~Music() = default;

  // Starts the file as looped background music, only while music is on.
  void playbackGroundMusic(const std::string& file);
  void setbackGroundMusicVolume(double volume);
  void playEffect(const std::string& file, bool loop);
  void stopAllEffect();

  // Adds the sound button, showing the switch's state, to `layer` in a menu of its own.
  void addSoundButton(engine::Vec2 position, engine::Node* layer);
  void addSoundButton(double x, double y, engine::Node* layer);
  // The button's activation: toggles when `sender` is this object's sound button.
  void menuSoundCallback(engine::Node* sender);
  // Animates the button; with the touch gate open also flips the switch, the volume and
  // the button's picture.
  void toggleSound();
  // Show and enable, or hide and disable, the button once it exists.
  void showSoundBtn();
  void hideSoundBtn();

 private:
  bool musicOn_ = false;
  // Both belong to the layer's node tree once added.
  engine::ImageItem* soundButton_ = nullptr;
  engine::ImageMenu* buttonMenu_ = nullptr;
  engine::Settings& settings_;
};
