// The game's sound layer over the engine's one audio player: background music muted and
// unmuted by the stored music switch, and sound effects that always play.
#pragma once

#include <string>

namespace engine {
class Settings;
}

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

 private:
  bool musicOn_ = false;
  engine::Settings& settings_;
};
