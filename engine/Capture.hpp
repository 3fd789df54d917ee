// Screen capture: what the stage shows, written as a PNG file into the writable folder, and
// reported to a completion call on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Files;
class Screen;
class Stage;
class Textures;
class Trace;

class Capture {
 public:
  using Done = std::function<void(bool ok, const std::string& path)>;

  Capture(Trace& trace, const Files& files, const Stage& stage, const Screen& screen,
          Textures& textures)
      : trace_(trace), files_(files), stage_(stage), screen_(screen), textures_(textures) {}

  // `fileName` is a plain file name in the writable folder. The stage is drawn at the end of
  // the next frame; a failed write reports false and leaves no file.
  void request(const std::string& fileName, Done done);
  // The stage's frame-end work: carries out the requests made before this frame.
  void finishFrame();
  bool pending() const { return !pending_.empty(); }
  // Removes the partial files that a run killed while writing left in the writable folder.
  void removeLeftovers() const;

 private:
  struct Request {
    std::string fileName;
    Done done;
    std::int64_t frame;
  };

  bool write(const std::string& fileName, std::string& path);

  Trace& trace_;
  const Files& files_;
  const Stage& stage_;
  const Screen& screen_;
  Textures& textures_;
  std::vector<Request> pending_;
};

}  // namespace engine
