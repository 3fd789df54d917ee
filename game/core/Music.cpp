// Sound manager.
#include "core/Music.hpp"

#include "app/SettingsKeys.hpp"
#include "engine/Engine.hpp"

Music::Music() : settings_(engine::Engine::current().settings()) {
  musicOn_ = settings_.getBool(kSoundState, false);
  setbackGroundMusicVolume(musicOn_ ? 1.0 : 0.0);
}

void Music::playbackGroundMusic(const std::string& file) {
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
