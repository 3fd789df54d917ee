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

class Canvas;
class Files;
class PhotoWriter;
class Screen;
class Stage;
class Textures;
class Trace;

class Capture {
 public:
  using Done = std::function<void(bool ok, const std::string& path)>;
  // How a picture still held by the graphics library is taken from it on a later frame, when
  // the library has long finished drawing it, so that the frame drawing it does not wait for
  // that work: the picture, which the caller then owns, or nothing when it was lost.
  using TakePicture = std::function<SDL_Surface*()>;
  // What a runner's drawer drew: the picture itself, or how to take it later. Neither when
  // nothing could be drawn.
  struct Drawn {
    SDL_Surface* picture = nullptr;
    TakePicture takeLater;
  };
  // Draws the stage as it stands into a picture of the frame's size. A picture left to be
  // taken later is taken before the drawer draws again, so that a drawer can keep one.
  using Drawer = std::function<Drawn(const Stage&)>;

  Capture(Trace& trace, const Files& files, const Stage& stage, const Screen& screen,
          Textures& textures);
  // Writes the pictures still to be taken and waits for the files still being written; their
  // completions are not called.
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  // `fileName` is a plain file name in the writable folder. The stage is drawn now, as it
  // stands; the completion comes at the end of the next frame, once the file is whole (the
  // frame waits for the writer only when it is not done by then). A picture drawn to be taken
  // later is taken at that frame's end and written from there, in real time a frame later. A
  // failed write, or a picture lost before it was taken, reports false and leaves no file.
  void request(const std::string& fileName, Done done);
  // Photos drawn by a runner's own frame drawing, whose textures are made already, rather than
  // on a canvas of their own; an empty drawer goes back to the canvas. When the drawer fails,
  // the canvas draws that photo.
  void drawWith(Drawer drawer) { drawer_ = std::move(drawer); }
  // Requests complete at the first frame end, from the next one on, that finds their file
  // whole, so that no frame waits for the writer: for a runner in real time. Pictures to be
  // taken later are taken at the second frame end after the request's frame, so that no frame
  // waits for the graphics library either. By default the next frame's end takes the picture
  // and waits for the writer, so that a run replays frame for frame.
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
    std::string path;  // empty when the name is refused
    // None when nothing could be drawn, or the picture is still to be taken.
    std::unique_ptr<PhotoWriter> writer;
    TakePicture takeLater;
  };

  // Draws the stage into `request` and starts writing it when the picture is there; neither
  // a writer nor a picture to take when the name or the drawing fails.
  void start(const std::string& fileName, Request& request);
  // The canvas photos are drawn on when the runner draws none, kept from one photo to the next
  // with the textures it draws through; nothing when it cannot be made.
  Canvas* photoCanvas();
  // Takes the picture left to be taken later and starts writing it.
  void take(Request& request);
  void takeAll();

  Trace& trace_;
  const Files& files_;
  const Stage& stage_;
  const Screen& screen_;
  Textures& textures_;
  std::vector<Request> pending_;
  std::unique_ptr<Canvas> canvas_;
  Drawer drawer_;
  bool completesWhenWritten_ = false;
};

}  // namespace engine
