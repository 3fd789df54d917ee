// SDL_mixer playback.
#include "engine/media/MixerAudio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"

namespace engine {

namespace {

std::string noSuchFile(const std::string& file) {
  return "audio: no sound file '" + file + "'";
}

int mixerVolume(double fraction) {
  return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(const Files& files) : files_(files) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logText(std::string("audio: no sound device: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logText(std::string("audio: no sound device: ") + Mix_GetError());
    // Given back here because the destructor returns at once when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // A file is never in both maps, so storing the results in effects_ overwrites no chunk, and the
  // loop below frees them with the rest. Waiting on each result also ends the decoding before the
  // mixer is closed.
  for (auto& [file, ahead] : decoding_) {
    ahead.claimed->store(true);  // those not started are not decoded now
    effects_[file] = ahead.result.get().chunk;
  }
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  for (auto& [file, chunk] : effects_)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SDL_RWops* MixerAudio::openFile(const std::string& file) {
  // The stream leaves its StreamRef here: from now on the caller must hand it on or close it.
  if (StreamRef stream = files_.open(file)) return stream.release();
  if (reported_.insert(file).second) logText(noSuchFile(file));
  return nullptr;
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
  if (!open_) return;
  SDL_RWops* stream = openFile(file);
  // A file that cannot be opened leaves the present music playing; one that opens but does not
  // decode has already stopped it.
  if (stream == nullptr) return;
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS_RW(stream, 1);
  if (music_ == nullptr) {
    if (reported_.insert(file).second)
      logText("audio: cannot play '" + file + "': " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixerVolume(volume_));
  // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is once. For
  // both, -1 goes on without end.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::setMusicVolume(double volume) {
  volume_ = volume;
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

// Reads no member but files_ and logs nothing: the outcome travels in the result, and effect()
// reports it on the playing side.
MixerAudio::Decoded MixerAudio::load(const std::string& file) const {
  Decoded decoded;
  StreamRef stream = files_.open(file);
  if (!stream) {
    decoded.missing = true;
    return decoded;
  }
  // Closed here: the mixer does not close a stream it cannot decode, though asked to.
  decoded.chunk = Mix_LoadWAV_RW(stream.get(), 0);
  if (decoded.chunk == nullptr) decoded.error = Mix_GetError();  // the thread's own
  return decoded;
}

void MixerAudio::decodeAhead(const std::vector<std::string>& files) {
  if (!open_) return;
  for (const std::string& file : files) {
    if (effects_.contains(file) || decoding_.contains(file)) continue;
    // Shared with the task, which may still be queued when effect() has erased the map's entry.
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    auto result = decoder_.submit([this, file, claimed] {
      // The exchange gives the old value, so just one of this task and the first play sees false
      // and decodes the file.
      return claimed->exchange(true) ? Decoded{} : load(file);  // else its play decodes it
    });
    decoding_.emplace(file, Ahead{std::move(claimed), std::move(result)});
  }
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
  if (const auto it = effects_.find(file); it != effects_.end()) return it->second;
  Decoded decoded;
  if (const auto it = decoding_.find(file); it != decoding_.end()) {
    // One still queued is decoded here rather than after those queued before it.
    decoded = it->second.claimed->exchange(true) ? it->second.result.get() : load(file);
    decoding_.erase(it);
  } else {
    decoded = load(file);
  }
  if (decoded.chunk == nullptr && reported_.insert(file).second)
    logText(decoded.missing ? noSuchFile(file)
                            : "audio: cannot play '" + file + "': " + decoded.error);
  // A failure is kept as a null chunk, so later plays find it and stay silent without trying the
  // file again.
  return effects_[file] = decoded.chunk;
}

void MixerAudio::playEffect(const std::string& file, bool loop, double, double pan, double gain) {
  if (!open_) return;
  Mix_Chunk* chunk = effect(file);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this one is dropped
  // Set at each play, since a channel keeps the volume of the effect it played before.
  Mix_Volume(channel, mixerVolume(gain));
  const double p = std::clamp(pan, -1.0, 1.0);
  // The side panned away from fades while the other stays full: pan 0 gives 255 and 255, 0.5 gives
  // 128 and 255, -1 gives 255 and 0.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + p))));
}

void MixerAudio::stopAllEffects() {
  // Music is not on these channels and plays on.
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine
