// The one engine context: every service the game and the platform share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/basics/Files.hpp"
#include "engine/basics/Random.hpp"
#include "engine/basics/Settings.hpp"
#include "engine/basics/Trace.hpp"
#include "engine/content/ContentServices.hpp"
#include "engine/content/LayoutCache.hpp"
#include "engine/context/Application.hpp"
#include "engine/context/Host.hpp"
#include "engine/context/LayoutsAhead.hpp"
#include "engine/context/Platform.hpp"
#include "engine/media/Audio.hpp"
#include "engine/media/Capture.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Input.hpp"
#include "engine/nodes/NodeServices.hpp"
#include "engine/nodes/SceneRegistry.hpp"
#include "engine/nodes/Screen.hpp"
#include "engine/nodes/Stage.hpp"
#include "engine/nodes/Stats.hpp"

namespace engine {

struct EngineConfig {
  std::filesystem::path assets;
  std::filesystem::path writable;
  Size frame = Screen::kDesignSize;  // the device's screen in pixels
  std::uint32_t seed = 1;
  // Makes what plays the sound, reading through the engine's files; silent when not given.
  std::function<std::unique_ptr<AudioBackend>(const Files& files)> audio;
  std::unique_ptr<HostChannel> host;        // no host when not given
  std::unique_ptr<PlatformCalls> platform;  // recorded only when not given
  std::string settingsFile = "settings.json";
  // Unsynced for a writable folder that goes when the process ends.
  Settings::Durability settingsDurability = Settings::Durability::Synced;
  std::vector<Trace::Sink> traceSinks;  // attached before anything can be reported
  PictureCacheConfig pictures;
};

class Engine {
 public:
  // Becomes the current context until it is destroyed; one at a time.
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  Trace& trace() { return trace_; }
  Stats& stats() { return stats_; }
  Screen& screen() { return screen_; }
  Files& files() { return files_; }
  Textures& textures() { return textures_; }
  Settings& settings() { return *settings_; }
  Audio& audio() { return audio_; }
  Host& host() { return host_; }
  PlatformCalls& platform() { return *platform_; }
  Random& random() { return random_; }
  SceneRegistry& scenes() { return scenes_; }
  InputRouter& input() { return input_; }
  Stage& stage() { return stage_; }
  Capture& capture() { return capture_; }
  LayoutCache& layoutCache() { return layouts_; }
  // The game running on this context, once it has made itself known; nothing before.
  Application* application() { return application_; }
  void setApplication(Application* application) { application_ = application; }

  // The game's requests to the device, reported to the trace first. Exiting ends the stage
  // and writes the settings before the platform is told.
  void openUrl(const std::string& url);
  void exitProcess(int status);

  // Readies a layout that a scene to come loads, in the frames before the one that builds it:
  // the file parsed into the layout cache now, those nested in it one a frame after, then
  // their pictures' sizes read from the headers a few a frame. Nothing is decoded, and nothing
  // is said of a missing or malformed file, which its loading reports.
  void readLayoutAhead(const std::string& file) { layoutsAhead_.read(file); }
  bool readingLayoutsAhead() const { return layoutsAhead_.busy(); }

 private:
  Trace trace_;
  Stats stats_;
  Screen screen_;
  Files files_;
  Textures textures_;
  std::unique_ptr<Settings> settings_;
  Audio audio_;
  Host host_;
  std::unique_ptr<PlatformCalls> platform_;
  Random random_;
  SceneRegistry scenes_;
  Stage stage_;
  InputRouter input_;
  NodeServices nodeServices_;
  Capture capture_;
  LayoutCache layouts_;
  ContentServices contentServices_;
  LayoutsAhead layoutsAhead_{textures_};
  Application* application_ = nullptr;
};

}  // namespace engine
