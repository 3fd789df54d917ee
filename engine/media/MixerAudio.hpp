// The sound: background music and effects through SDL_mixer. Files resolve through
// the engine's search folders; a missing or unreadable one is silent and logged once.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/media/Audio.hpp"

struct _Mix_Music;
struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

class Files;

class MixerAudio final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the default sound device; without one every call is silent (one log line). Sound
  // files are read through `files`.
  explicit MixerAudio(const Files& files);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool open() const { return open_; }

  void playMusic(const std::string& file, bool loop) override;
  void setMusicVolume(double volume) override;
  // SDL_mixer has no pitch control: effects keep their own pitch.
  void playEffect(const std::string& file, bool loop, double pitch, double pan,
                  double gain) override;
  void stopAllEffects() override;

 private:
  // The file opened for the mixer to take over, or nothing (logged the first time).
  SDL_RWops* openFile(const std::string& file);
  Mix_Chunk* effect(const std::string& file);

  const Files& files_;
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
  double volume_ = 1.0;
  std::map<std::string, Mix_Chunk*> effects_;
  std::set<std::string> reported_;
};

}  // namespace engine
