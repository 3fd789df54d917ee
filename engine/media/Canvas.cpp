// Off-screen drawing and PNG files.
#include "engine/media/Canvas.hpp"

#include <SDL2/SDL.h>

#include <cmath>
#include <utility>

#include "engine/basics/ReplaceFile.hpp"
#include "engine/media/PngEncode.hpp"
#include "engine/nodes/Screen.hpp"

namespace engine {

namespace {

// The screen's frame in whole pixels, at least one each way.
SDL_Point framePixels(const Screen& screen) {
  // Rounds to the nearest pixel, so 0.4 gives 0 and is then raised to 1.
  return {std::max(1, static_cast<int>(std::lround(screen.frameSize().width))),
          std::max(1, static_cast<int>(std::lround(screen.frameSize().height)))};
}

}  // namespace

// Each stage is built only if the one before it succeeded. A failure does not throw: it leaves
// renderer_ empty, and drawing then does nothing.
Canvas::Canvas(Textures& textures, const Screen& screen, Use use) {
  const SDL_Point size = framePixels(screen);
  // No alpha channel: a screen is opaque, and so its PNG files need only three channels.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_ != nullptr) target_ = SDL_CreateSoftwareRenderer(surface_);
  if (target_ != nullptr) renderer_ = std::make_unique<Renderer>(target_, textures, screen);
  if (renderer_ && use == Use::Once) renderer_->dropPicturesOnceDrawn();
}

Canvas::~Canvas() {
  // Taken down in reverse order of building: the Renderer uses target_, and target_ draws into
  // surface_.
  renderer_.reset();
  if (target_ != nullptr) SDL_DestroyRenderer(target_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

bool Canvas::fitsFrame(const Screen& screen) const {
  const SDL_Point size = framePixels(screen);
  return surface_ != nullptr && surface_->w == size.x && surface_->h == size.y;
}

void Canvas::drawStage(const Stage& stage) {
  if (!renderer_) return;
  renderer_->drawStage(stage);
  // SDL may hold drawing commands back in a batch; presenting carries them out, so the surface has
  // the full picture before it is read.
  SDL_RenderPresent(target_);
}

void Canvas::prepareAhead() {
  if (renderer_) renderer_->prepareAhead();
}

// The caller owns the returned surface and must free it; it is null if creation failed. Afterwards
// the canvas is spent: fitsFrame and writePng give false and drawStage does nothing.
SDL_Surface* Canvas::takeSurface() {
  renderer_.reset();
  if (target_ != nullptr) SDL_DestroyRenderer(target_);
  target_ = nullptr;
  return std::exchange(surface_, nullptr);
}

bool Canvas::writePng(const std::filesystem::path& path) const {
  return surface_ != nullptr && engine::writePng(surface_, path);
}

bool writePng(SDL_Surface* surface, const std::filesystem::path& path) {
  // Encoded in memory first, so a failed encoding leaves a file already at the path untouched.
  const std::optional<std::string> png = encodePng(surface);
  return png && replaceFile(path, kPartialSuffix, *png, Sync::No);
}

}  // namespace engine
