// Screenshots of a runner session.
#include "platform/runner/Screenshots.hpp"

#include <cstdio>

namespace runner {

bool Screenshots::prepare(std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec || !std::filesystem::is_directory(folder_)) {
    error = "--screenshot-dir: cannot make the folder '" + folder_.string() + "'";
    return false;
  }
  return true;
}

bool Screenshots::take(engine::Engine& engine, std::string& error) {
  if (!canvas_) canvas_ = std::make_unique<engine::Canvas>(engine.textures(), engine.screen());
  char name[32];
  std::snprintf(name, sizeof name, "%04d.png", ++count_);
  const std::filesystem::path path = folder_ / name;
  canvas_->drawStage(engine.stage());
  if (canvas_->ready() && canvas_->writePng(path)) return true;
  error = "cannot write the screenshot '" + path.string() + "'";
  return false;
}

}  // namespace runner
