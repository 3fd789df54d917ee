// The game's requests to the desktop: store pages and the end of the game.
#pragma once

#include <iosfwd>
#include <optional>

#include "engine/context/Platform.hpp"
#include "platform/desktop/LinkOpener.hpp"

namespace desktop {

class DesktopPlatform final : public engine::PlatformCalls {
 public:
  // Store pages are printed on `out`; with `openLinks` they are opened as well.
  DesktopPlatform(bool openLinks, std::ostream& out, std::string opener = "xdg-open");

  void openUrl(const std::string& url) override;
  // The engine has stopped its frames; the window closes once the frame loop sees it.
  void exitProcess(int status) override { exitStatus_ = status; }
  std::optional<int> exitStatus() const { return exitStatus_; }

 private:
  bool openLinks_;
  std::ostream& out_;
  LinkOpener opener_;
  std::optional<int> exitStatus_;
};

}  // namespace desktop
