// Screenshots of a runner session.
#include "platform/runner/Screenshots.hpp"

#include <algorithm>
#include <cstdio>

namespace runner {

namespace {

// A caption field on its own line and column: tabs and line breaks become spaces.
std::string oneField(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

bool Screenshots::prepare(std::string& error) {
  std::error_code ec;
  // A folder that exists already is no error here, so a run can reuse one.
  std::filesystem::create_directories(folder_, ec);
  if (ec || !std::filesystem::is_directory(folder_)) {
    error = "--screenshot-dir: cannot make the folder '" + folder_.string() + "'";
    return false;
  }
  // Only the captions are emptied; pictures of an earlier run stay until one with the same number
  // replaces them.
  captions_.open(folder_ / kCaptionsFile, std::ios::trunc);
  if (!captions_) {
    error = "--screenshot-dir: cannot write '" + (folder_ / kCaptionsFile).string() + "'";
    return false;
  }
  return true;
}

bool Screenshots::take(engine::Engine& engine, const Caption& caption, std::string& error) {
  if (!canvas_) canvas_ = std::make_unique<engine::Canvas>(engine.textures(), engine.screen());
  char name[32];
  // The count goes up before anything is written, so a failed picture still uses up its number.
  // Four digits are a minimum width: after 9999.png comes 10000.png.
  std::snprintf(name, sizeof name, "%04d.png", ++count_);
  const std::filesystem::path path = folder_ / name;
  canvas_->drawStage(engine.stage());
  if (!canvas_->ready() || !canvas_->writePng(path)) {
    error = "cannot write the screenshot '" + path.string() + "'";
    return false;
  }
  // Reached only once the PNG is written, so no caption names a picture that failed. The flush
  // brings a write error out in time for the check below.
  captions_ << name << '\t' << oneField(caption.scene) << '\t' << oneField(caption.what) << '\n'
            << std::flush;
  if (captions_) return true;
  error = "cannot write the caption of '" + path.string() + "'";
  return false;
}

}  // namespace runner
