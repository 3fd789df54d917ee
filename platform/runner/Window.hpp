// The game's window: drawing in frame pixels is stretched over the whole window, however it
// has been resized. It goes straight into the window; a window that keeps its frames draws
// into a picture of the frame's size instead, stretched over the window at each present, so
// that the last frame can be read back.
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

  // A point in window coordinates, as mouse events carry them, in frame pixels.
  engine::Vec2 toFrame(int x, int y) const;
  // The frame picture as last presented, or nothing when it cannot be read back or the
  // window does not keep its frames.
  SurfaceRef readFrame() const;
  // What `draw` draws into a picture of the frame's size of its own, outside the frame (a
  // photo); nothing when the renderer cannot draw into a picture or read it back.
  SurfaceRef drawApart(const std::function<void()>& draw);
  // Makes the frame picture again, after the renderer lost its textures; false when it cannot.
  // A window without one has nothing to make.
  bool remakePicture();

 private:
  bool create(const std::string& title, std::string& error);
  bool makePicture();
  void finishFrame();

  engine::Size frame_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  bool videoStarted_ = false;
  bool keepFrames_ = false;
  // An off-screen window's present shows nothing and waits for nothing, so a graphics library
  // that draws on its own threads would pile up frame after frame of work until something has
  // to wait for all of it. Such a window waits for each frame at its present, as a phone's
  // display does.
  bool finishesFrames_ = false;
};

}  // namespace runner
