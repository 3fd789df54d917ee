// The process-wide audio player: looped background music with a volume, and effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Trace;

// What actually makes the sound; headless runs use one that stays silent.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void setMusicVolume(double volume) = 0;
  virtual void playEffect(const std::string& file, bool loop, double pitch, double pan,
                          double gain) = 0;
  virtual void stopAllEffects() = 0;
  // Effects that plays to come will ask for, to be made ready meanwhile; nothing by default.
  virtual void decodeAhead(const std::vector<std::string>& files) { (void)files; }
};

class SilentAudio final : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override {}
  void setMusicVolume(double) override {}
  void playEffect(const std::string&, bool, double, double, double) override {}
  void stopAllEffects() override {}
};

// Reports every call to the trace, then hands it to the backend.
class Audio {
 public:
  Audio(Trace& trace, std::unique_ptr<AudioBackend> backend)
      : trace_(trace), backend_(std::move(backend)) {}

  void playMusic(const std::string& file, bool loop);
  void setMusicVolume(double volume);
  double musicVolume() const { return volume_; }
  void playEffect(const std::string& file, bool loop, double pitch = 1.0, double pan = 0.0,
                  double gain = 1.0);
  void stopAllEffects();
  // Not a sound the player hears: the trace does not report it.
  void decodeAhead(const std::vector<std::string>& files) { backend_->decodeAhead(files); }

 private:
  Trace& trace_;
  std::unique_ptr<AudioBackend> backend_;
  double volume_ = 1.0;
};

}  // namespace engine
