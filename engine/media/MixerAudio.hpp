// The sound: background music and effects through SDL_mixer. Files resolve through
// the engine's search folders; a missing or unreadable one is silent and logged once.
#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/basics/WorkerPool.hpp"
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
  // Decodes them on a thread of its own, in the order given. The first play of one waits for
  // its decoding if it is under way, or decodes it itself if it has not started, rather than
  // wait for those before it. A file that cannot be read or decoded is said so at its first
  // play, as without the decoding ahead.
  void decodeAhead(const std::vector<std::string>& files) override;

 private:
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    bool missing = false;  // no such file
    std::string error;     // when there is no chunk
  };
  // A decoding handed to the thread, taken by whichever of it and the first play comes first.
  struct Ahead {
    std::shared_ptr<std::atomic<bool>> claimed;
    std::future<Decoded> result;
  };
  Decoded load(const std::string& file) const;  // from any thread

  // The file opened for the mixer to take over, or nothing (logged the first time).
  SDL_RWops* openFile(const std::string& file);
  Mix_Chunk* effect(const std::string& file);

  const Files& files_;
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
  double volume_ = 1.0;
  std::map<std::string, Mix_Chunk*> effects_;
  std::map<std::string, Ahead> decoding_;
  std::set<std::string> reported_;
  WorkerPool decoder_{1};
};

}  // namespace engine
