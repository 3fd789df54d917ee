// The game's window: drawing in frame pixels is stretched over the whole window, however it
// has been resized. It goes straight into the window; a window that keeps its frames draws
// into a picture of the frame's size instead, stretched over the window at each present, so
// that the last frame can be read back. A window taking photos draws them into a picture of
// the frame's size of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/basics/Geometry.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace runner {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using SurfaceRef = std::unique_ptr<SDL_Surface, FreeSurface>;

class Window {
 public:
  // A resizable window first `frame` pixels large; nothing, with `error`, without a display.
  static std::unique_ptr<Window> open(engine::Size frame, const std::string& title,
                                      std::string& error);
  explicit Window(engine::Size frame) : frame_(frame) {}
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  std::uint32_t id() const;

  // From the next frame on, draws through the frame picture, so that readFrame() works.
  void keepFrames() { keepFrames_ = true; }
  // Everything drawn from here to present() lands in the window (or the frame picture).
  void beginFrame();
  void present();

  // Before the first frame: what `draw` draws, into the window and into the photo picture when
  // there is one, waited for and not shown, so that the graphics library sets up its programs
  // for drawing there now rather than in the first frames that draw so.
  void warmUp(const std::function<void()>& draw);

  // A point in window coordinates, as mouse events carry them, in frame pixels.
  engine::Vec2 toFrame(int x, int y) const;
  // The frame picture as last presented, or nothing when it cannot be read back or the
  // window does not keep its frames.
  SurfaceRef readFrame() const;
  // Makes the photo picture and the memory it is read back into, to be kept: making them at
  // each photo would cost that frame more than drawing it (the graphics library clears a new
  // picture, and fresh memory faults in page by page).
  void preparePhotos();
  // Whether photos are drawn apart into the photo picture.
  bool drawsPhotos() const { return photo_ != nullptr; }
  // Draws what `draw` draws into the photo picture, outside the frame; false when there is
  // none (not prepared, or the renderer cannot draw into a picture). The graphics library may still
  // be drawing it when this returns: readApart() takes it, best on a later frame.
  bool drawApart(const std::function<void()>& draw);
  // The photo picture as last drawn apart, read back once, without an alpha channel (its alpha
  // means nothing); nothing when it cannot be read, was read already or was lost since.
  SurfaceRef readApart();
  // Makes the frame and photo pictures again, after the renderer lost its textures (a photo
  // drawn and not read yet is lost); false when it cannot.
  bool remakePictures();

 private:
  bool create(const std::string& title, std::string& error);
  bool makePicture();
  bool makePhotoPicture();
  void finishFrame();

  engine::Size frame_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  SDL_Texture* photo_ = nullptr;
  // The photo's pixels, lent to the writer of each photo and read into again once it gives
  // them back, so that their pages are not mapped anew at every photo.
  SDL_Surface* photoPixels_ = nullptr;
  bool photoDrawn_ = false;  // since last read
  bool videoStarted_ = false;
  bool keepFrames_ = false;
  // An off-screen window's present shows nothing and waits for nothing, so a graphics library
  // that draws on its own threads would pile up frame after frame of work until something has
  // to wait for all of it. Such a window waits for each frame at its present, as a phone's
  // display does.
  bool finishesFrames_ = false;
};

}  // namespace runner
