// The game's window: drawing goes to a picture of the game's screen size, which each
// presented frame stretches over the whole window, however it has been resized.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.hpp"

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

  // Everything drawn from here to present() lands in the frame picture.
  void beginFrame();
  void present();

  // A point in window coordinates, as mouse events carry them, in frame pixels.
  engine::Vec2 toFrame(int x, int y) const;
  // The frame picture as last presented, or nothing when it cannot be read back.
  SurfaceRef readFrame() const;
  // Makes the frame picture again, after the renderer lost its textures; false when it cannot.
  bool remakePicture();

 private:
  bool create(const std::string& title, std::string& error);
  bool makePicture();

  engine::Size frame_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace runner
