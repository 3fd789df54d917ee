// Screen captures.
#include "engine/media/Capture.hpp"

#include <SDL2/SDL.h>

#include <filesystem>
#include <utility>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"
#include "engine/basics/ReplaceFile.hpp"
#include "engine/basics/Trace.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/media/PhotoWriter.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

namespace {

// Only a name: a path could write outside the writable folder.
bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Capture::Capture(Trace& trace, const Files& files, const Stage& stage, const Screen& screen,
                 Textures& textures)
    : trace_(trace), files_(files), stage_(stage), screen_(screen), textures_(textures) {}

Capture::~Capture() {
  takeAll();
}

void Capture::removeLeftovers() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(files_.writableFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(kPartialSuffix)) removeLeftover(entry.path(), "");
  }
}

void Capture::request(const std::string& fileName, Done done) {
  trace_.emit("capture", {{"file", fileName}});
  Request request{std::move(done), stage_.frame(), "", nullptr, {}};
  start(fileName, request);
  pending_.push_back(std::move(request));
}

void Capture::start(const std::string& fileName, Request& request) {
  if (!plainFileName(fileName)) {
    logText("capture: '" + fileName + "' is not a plain file name");
    return;
  }
  request.path = files_.writablePath(fileName).string();
  if (drawer_) {
    takeAll();  // the drawer may draw into the picture it left to be taken
    Drawn drawn = drawer_(stage_);
    if (drawn.picture != nullptr) {
      request.writer = std::make_unique<PhotoWriter>(drawn.picture, request.path);
      return;
    }
    if (drawn.takeLater) {
      request.takeLater = std::move(drawn.takeLater);
      return;
    }
    logText("capture: the runner cannot draw the photo; drawing it off-screen");
  }
  Canvas* canvas = photoCanvas();
  if (canvas == nullptr) {
    logText("capture: cannot draw off-screen");
    return;
  }
  canvas->drawStage(stage_);
  SDL_Surface* picture = canvas->surface();
  ++picture->refcount;  // the writer's hold, let go of once it is done
  request.writer = std::make_unique<PhotoWriter>(picture, request.path);
}

Canvas* Capture::photoCanvas() {
  // A drawing still held by a writer is left to it: the next photo goes onto a new canvas.
  if (!canvas_ || !canvas_->ready() || canvas_->surface()->refcount > 1 ||
      !canvas_->fitsFrame(screen_))
    canvas_ = std::make_unique<Canvas>(textures_, screen_, Canvas::Use::Once);
  return canvas_->ready() ? canvas_.get() : nullptr;
}

void Capture::take(Request& request) {
  const TakePicture takeLater = std::exchange(request.takeLater, nullptr);
  if (SDL_Surface* picture = takeLater())
    request.writer = std::make_unique<PhotoWriter>(picture, request.path);
  else
    logText("capture: the photo was lost before it could be read");
}

void Capture::takeAll() {
  for (Request& request : pending_)
    if (request.takeLater) take(request);
}

void Capture::finishFrame() {
  // In real time a whole frame, drawn and presented, lies between a request and the taking
  // of its picture, whether the request came in a frame or between two: the graphics library
  // has long drawn the picture by then.
  const std::int64_t takenAfter = completesWhenWritten_ ? 2 : 1;
  for (Request& request : pending_)
    if (request.takeLater && request.frame + takenAfter <= stage_.frame()) take(request);
  std::vector<Request> due;
  std::erase_if(pending_, [&](Request& r) {
    if (r.frame >= stage_.frame() || r.takeLater) return false;
    if (completesWhenWritten_ && r.writer && !r.writer->finished()) return false;
    due.push_back(std::move(r));
    return true;
  });
  for (Request& request : due) {
    const bool ok = request.writer && request.writer->wait();
    if (request.writer && !ok) logText("capture: cannot write " + request.path);
    // A picture made from an earlier capture must not show again: the one just written shows.
    if (ok) textures_.holdWritten(request.path, request.writer->takeWritten());
    trace_.emit("captured", {{"ok", ok}, {"path", request.path}});
    if (request.done) request.done(ok, request.path);
  }
}

}  // namespace engine
