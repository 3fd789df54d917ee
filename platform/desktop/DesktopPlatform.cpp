// Store pages and the game's end on the desktop.
#include "platform/desktop/DesktopPlatform.hpp"

#include <ostream>

namespace desktop {

DesktopPlatform::DesktopPlatform(bool openLinks, std::ostream& out, std::string opener)
    : openLinks_(openLinks), out_(out), opener_(std::move(opener)) {}

void DesktopPlatform::openUrl(const std::string& url) {
  out_ << "host: store page " << url << std::endl;
  if (!openLinks_) return;
  std::string error;
  if (!opener_.open(url, error)) out_ << "host: not opened: " << error << std::endl;
}

}  // namespace desktop
