// Audio front: trace, then backend.
#include "engine/media/Audio.hpp"

#include "engine/basics/Trace.hpp"

namespace engine {

void Audio::playMusic(const std::string& file, bool loop) {
  trace_.emit("music", {{"file", file}, {"loop", loop}});
  backend_->playMusic(file, loop);
}

void Audio::setMusicVolume(double volume) {
  // Kept here so that musicVolume() can answer without asking the backend; the value is neither
  // clamped nor checked.
  volume_ = volume;
  trace_.emit("volume", {{"value", volume}});
  backend_->setMusicVolume(volume);
}

void Audio::playEffect(const std::string& file, bool loop, double pitch, double pan, double gain) {
  // Only the file and the loop flag are traced; pitch, pan and gain go to the backend alone.
  trace_.emit("sound", {{"file", file}, {"loop", loop}});
  backend_->playEffect(file, loop, pitch, pan, gain);
}

void Audio::stopAllEffects() {
  trace_.emit("stopSounds");
  backend_->stopAllEffects();
}

}  // namespace engine
