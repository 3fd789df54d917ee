// Screen captures.
#include "engine/Capture.hpp"

#include <filesystem>

#include "engine/Canvas.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/ReplaceFile.hpp"
#include "engine/Stage.hpp"
#include "engine/Textures.hpp"
#include "engine/Trace.hpp"

namespace engine {

namespace {

// Only a name: a path could write outside the writable folder.
bool plainFileName(const std::string& name) {
  // "photo.png" passes; "", "..", "a/b.png" and "a\b.png" do not.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

void Capture::removeLeftovers() const {
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty range instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(files_.writableFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(kPartialSuffix)) removeLeftover(entry.path(), "");
  }
}

void Capture::request(const std::string& fileName, Done done) {
  trace_.emit("capture", {{"file", fileName}});
  // Nothing is drawn yet; the frame number lets finishFrame tell when the request is due.
  pending_.push_back({fileName, std::move(done), stage_.frame()});
}

bool Capture::write(const std::string& fileName, std::string& path) {
  if (!plainFileName(fileName)) {
    logText("capture: '" + fileName + "' is not a plain file name");
    return false;
  }
  // Set only once the name is accepted, so a refused name reports an empty path, while later
  // failures report the path that was tried.
  path = files_.writablePath(fileName).string();
  Canvas canvas(textures_, screen_);
  if (!canvas.ready()) {
    logText("capture: cannot draw off-screen");
    return false;
  }
  canvas.drawStage(stage_);
  if (!canvas.writePng(path)) {
    logText("capture: cannot write " + path);
    return false;
  }
  textures_.forget(path);  // a picture made from an earlier capture must not show again
  return true;
}

void Capture::finishFrame() {
  std::vector<Request> due;
  std::erase_if(pending_, [&](Request& r) {
    // A request made in frame 7 waits while the stage is still at 7 and is taken from frame 8 on.
    if (r.frame >= stage_.frame()) return false;
    due.push_back(std::move(r));
    return true;
  });
  // Due requests have already left pending_, so a done callback may call request again without
  // disturbing this loop; the new one waits for a later frame.
  for (Request& request : due) {
    std::string path;
    const bool ok = write(request.fileName, path);
    trace_.emit("captured", {{"ok", ok}, {"path", path}});
    if (request.done) request.done(ok, path);
  }
}

}  // namespace engine
