// Screen capture: what the stage shows, written as a PNG file into the writable folder, and
// reported to a completion call on a later frame. The stage is drawn when the capture is
// asked for; encoding and writing run on a thread of their own meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

class Files;
class PhotoWriter;
class Screen;
class Stage;
class Textures;
class Trace;

class Capture {
 public:
  using Done = std::function<void(bool ok, const std::string& path)>;
  // Draws the stage as it stands into a picture of the frame's size, which the caller then
  // owns; nothing when it cannot.
  using Drawer = std::function<SDL_Surface*(const Stage&)>;

  Capture(Trace& trace, const Files& files, const Stage& stage, const Screen& screen,
          Textures& textures);
  // Waits for the files still being written; their completions are not called.
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  // `fileName` is a plain file name in the writable folder. The stage is drawn now, as it
  // stands; the completion comes at the end of the next frame, once the file is whole (the
  // frame waits for the writer only when it is not done by then). A failed write reports
  // false and leaves no file.
  void request(const std::string& fileName, Done done);
  // Photos drawn by a runner's own frame drawing, whose textures are made already, rather than
  // on a canvas of their own; an empty drawer goes back to the canvas. When the drawer fails,
  // the canvas draws that photo.
  void drawWith(Drawer drawer) { drawer_ = std::move(drawer); }
  // Requests complete at the first frame end, from the next one on, that finds their file
  // whole, so that no frame waits for the writer: for a runner in real time. By default the
  // next frame's end waits for it, so that a run replays frame for frame.
  void completeWhenWritten() { completesWhenWritten_ = true; }
  // The stage's frame-end work: completes the requests made before this frame.
  void finishFrame();
  bool pending() const { return !pending_.empty(); }
  // Removes the partial files that a run killed while writing left in the writable folder.
  void removeLeftovers() const;

 private:
  struct Request {
    Done done;
    std::int64_t frame;
    std::string path;                     // empty when the name is refused
    std::unique_ptr<PhotoWriter> writer;  // none when nothing could be drawn
  };

  // Draws the stage and starts writing it; no writer when the name or the drawing fails.
  std::unique_ptr<PhotoWriter> start(const std::string& fileName, std::string& path);

  Trace& trace_;
  const Files& files_;
  const Stage& stage_;
  const Screen& screen_;
  Textures& textures_;
  std::vector<Request> pending_;
  Drawer drawer_;
  bool completesWhenWritten_ = false;
};

}  // namespace engine
