// The SDL window and its stretched frame picture.
#include "platform/runner/Window.hpp"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

namespace runner {

void FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

std::unique_ptr<Window> Window::open(engine::Size frame, const std::string& title,
                                     std::string& error) {
  auto window = std::make_unique<Window>(frame);
  if (!window->create(title, error)) return nullptr;
  return window;
}

bool Window::create(const std::string& title, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  const int width = static_cast<int>(std::lround(frame_.width));
  const int height = static_cast<int>(std::lround(frame_.height));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  // SDL queues drawing calls of one state into one only when no renderer is asked for by name,
  // as the phone runner asks for GLES2. Nothing here calls the graphics library past SDL, so
  // the queue is always safe.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  // Stretching looks smoother filtered; the hint applies to textures made after it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (renderer_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  const char* video = SDL_GetCurrentVideoDriver();
  finishesFrames_ = video != nullptr && std::string(video) == "offscreen" &&
                    SDL_GetRendererInfo(renderer_, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  return true;
}

void Window::finishFrame() {
  // Reading a pixel back waits for the graphics library to have drawn the whole frame.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

bool Window::makePicture() {
  const int width = static_cast<int>(std::lround(frame_.width));
  const int height = static_cast<int>(std::lround(frame_.height));
  picture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  return picture_ != nullptr;
}

bool Window::remakePicture() {
  if (picture_ == nullptr) return true;
  SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  return renderer_ != nullptr && makePicture();
}

Window::~Window() {
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::beginFrame() {
  if (keepFrames_ && picture_ == nullptr && !makePicture()) keepFrames_ = false;
  if (picture_ != nullptr) {
    SDL_SetRenderTarget(renderer_, picture_);
    return;
  }
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 && height > 0)
    SDL_RenderSetScale(renderer_, static_cast<float>(width / frame_.width),
                       static_cast<float>(height / frame_.height));
}

void Window::present() {
  if (picture_ != nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  }
  if (finishesFrames_) finishFrame();
  SDL_RenderPresent(renderer_);
}

engine::Vec2 Window::toFrame(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width <= 0 || height <= 0) return {static_cast<double>(x), static_cast<double>(y)};
  return {x * frame_.width / width, y * frame_.height / height};
}

SurfaceRef Window::readFrame() const {
  if (picture_ == nullptr) return nullptr;
  const int width = static_cast<int>(std::lround(frame_.width));
  const int height = static_cast<int>(std::lround(frame_.height));
  SurfaceRef surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  SDL_SetRenderTarget(renderer_, picture_);
  const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                        surface->pitch);
  SDL_SetRenderTarget(renderer_, nullptr);
  return read == 0 ? std::move(surface) : nullptr;
}

SurfaceRef Window::drawApart(const std::function<void()>& draw) {
  const int width = static_cast<int>(std::lround(frame_.width));
  const int height = static_cast<int>(std::lround(frame_.height));
  SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  SurfaceRef surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (picture == nullptr || !surface) {
    if (picture != nullptr) SDL_DestroyTexture(picture);
    return nullptr;
  }
  // The target's own view: frame pixels one to one, whatever the window's stretch.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  const bool drawn = SDL_SetRenderTarget(renderer_, picture) == 0;
  if (drawn) draw();
  const bool read = drawn && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24,
                                                  surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(picture);
  return read ? std::move(surface) : nullptr;
}

}  // namespace runner
