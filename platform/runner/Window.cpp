// The SDL window and its stretched frame picture.
#include "platform/runner/Window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace runner {

namespace {

// The photo picture holds RGBA bytes, the order the GL reads them in, so that reading it back
// is a copy. The same bytes describe a picture without alpha as XBGR8888.
constexpr Uint32 kPhotoFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 kPhotoPixelsFormat = SDL_PIXELFORMAT_XBGR8888;
// SDL reads back through a buffer of its own, the size of what it reads. A whole frame's is
// above the allocator's mapping threshold (256 KB, set with the picture cache), so it would be
// mapped anew at every read and its pages fault in, most of the read's time at 1920 x 1080;
// strips of rows under it reuse the same heap memory.
constexpr int kReadStripBytes = 128 * 1024;

SDL_Surface* makePhotoPixels(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPhotoPixelsFormat);
}

}  // namespace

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

void Window::preparePhotos() {
  if (photo_ != nullptr || !SDL_RenderTargetSupported(renderer_) || !makePhotoPicture()) return;
  photoPixels_ = makePhotoPixels(static_cast<int>(std::lround(frame_.width)),
                                 static_cast<int>(std::lround(frame_.height)));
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

bool Window::makePhotoPicture() {
  const int width = static_cast<int>(std::lround(frame_.width));
  const int height = static_cast<int>(std::lround(frame_.height));
  photo_ = SDL_CreateTexture(renderer_, kPhotoFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  return photo_ != nullptr;
}

bool Window::remakePictures() {
  photoDrawn_ = false;
  bool made = true;
  if (photo_ != nullptr) {
    SDL_DestroyTexture(photo_);
    photo_ = nullptr;
    made = makePhotoPicture();
  }
  if (picture_ != nullptr) {
    SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    made = makePicture() && made;
  }
  return made;
}

Window::~Window() {
  if (photo_ != nullptr) SDL_DestroyTexture(photo_);
  if (photoPixels_ != nullptr) SDL_FreeSurface(photoPixels_);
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

void Window::warmUp(const std::function<void()>& draw) {
  beginFrame();
  draw();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (photo_ != nullptr && SDL_SetRenderTarget(renderer_, photo_) == 0) {
    draw();
    SDL_SetRenderTarget(renderer_, previous);
  }
  finishFrame();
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

bool Window::drawApart(const std::function<void()>& draw) {
  if (photo_ == nullptr) return false;
  // The target's own view: frame pixels one to one, whatever the window's stretch.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, photo_) != 0) return false;
  draw();
  SDL_SetRenderTarget(renderer_, previous);
  photoDrawn_ = true;
  return true;
}

SurfaceRef Window::readApart() {
  if (!std::exchange(photoDrawn_, false)) return nullptr;
  SurfaceRef pixels;
  // The kept pixels once the last photo's writer has let go of them (SDL counts their holders),
  // else pixels of this photo's own.
  if (photoPixels_ != nullptr && photoPixels_->refcount == 1) {
    ++photoPixels_->refcount;
    pixels.reset(photoPixels_);
  } else {
    pixels.reset(makePhotoPixels(static_cast<int>(std::lround(frame_.width)),
                                 static_cast<int>(std::lround(frame_.height))));
  }
  if (!pixels) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  bool read = SDL_SetRenderTarget(renderer_, photo_) == 0;
  const int rows = std::max(1, kReadStripBytes / pixels->pitch);
  for (int y = 0; read && y < pixels->h; y += rows) {
    const SDL_Rect strip{0, y, pixels->w, std::min(rows, pixels->h - y)};
    read = SDL_RenderReadPixels(renderer_, &strip, kPhotoFormat,
                                static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch,
                                pixels->pitch) == 0;
  }
  SDL_SetRenderTarget(renderer_, previous);
  return read ? std::move(pixels) : nullptr;
}

}  // namespace runner
