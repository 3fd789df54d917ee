// The host app a phone would run around the game, played on the desktop: it answers banner
// requests, shows and hides the banner strip, logs advertisement requests and saves photos.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/basics/Time.hpp"
#include "engine/context/Host.hpp"

namespace desktop {

class StandInHost final : public engine::HostChannel {
 public:
  // How long a banner takes to "load", in game time.
  static constexpr engine::Seconds kAnswerDelay = 1.0;

  struct Config {
    int bannerHeight = 64;          // device pixels
    std::filesystem::path photo;    // the file the game writes before it asks to save a photo
    std::filesystem::path gallery;  // where saved photos go
  };

  // Says what it does in lines on `out`.
  StandInHost(Config config, std::ostream& out);

  // A message from the game, on its main thread.
  void deliver(const std::string& text) override;
  // Between frames: hands the game the answers due by `now`, as a phone host's main-thread
  // callbacks would.
  void answerDue(engine::Host& host, engine::Seconds now);

  bool bannerShown() const { return bannerShown_; }
  int bannerHeight() const { return config_.bannerHeight; }

 private:
  struct Answer {
    engine::Seconds due;
    std::string text;
  };

  void act(const std::string& method);
  void savePhoto();

  Config config_;
  std::ostream& out_;
  std::vector<Answer> answers_;
  bool bannerShown_ = false;
};

}  // namespace desktop
