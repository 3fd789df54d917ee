// Screen capture: what the stage shows, written as a PNG file into the writable folder, and
// reported to a completion call on a later frame. The stage is drawn when the capture is
// asked for; encoding and writing run on a thread of their own meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace engine
