// What the game asks of the device besides drawing and sound.
#pragma once

#include <string>

namespace engine {

class PlatformCalls {
 public:
  virtual ~PlatformCalls() = default;
  virtual void openUrl(const std::string& url) = 0;
  // Ends the process; a headless run only records it and stops its loop.
  virtual void exitProcess(int status) = 0;
};

// Records the requests without acting on them.
class RecordingPlatform final : public PlatformCalls {
 public:
  void openUrl(const std::string& url) override { lastUrl = url; }
  void exitProcess(int status) override {
    exited = true;
    exitStatus = status;
  }

  std::string lastUrl;
  bool exited = false;
  int exitStatus = 0;
};

}  // namespace engine
