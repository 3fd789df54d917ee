// How much of a picture's detail the renderer asks the cache for: a picture that every sprite of
// the frame shows at half its size or less is decoded halved, a quarter of the pixels to decode,
// hold and make into a texture.
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/media/Renderer.hpp"
#include "engine/nodes/Screen.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {

void Renderer::noteOutputScale() {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(target_, &scaleX, &scaleY);
  outputScaleX_ = std::max<double>(outputScaleX_, scaleX);
  outputScaleY_ = std::max<double>(outputScaleY_, scaleY);
}

void Renderer::noteDetail(const Sprite& sprite) {
  const std::string& file = sprite.picture();
  if (file.empty()) return;
  if (const auto made = pictures_.find(file); made != pictures_.end() && !made->second.halved)
    return;
  const auto [noted, first] = details_.try_emplace(file, PictureDetail::Half);
  if (!first && noted->second == PictureDetail::Whole) return;
  const std::optional<Size> pixels = textures_.sizeQuietly(file);
  const Size size = sprite.contentSize();
  const bool half = pixels && 2 * size.width * screen_.scaleX() * outputScaleX_ <= pixels->width &&
                    2 * size.height * screen_.scaleY() * outputScaleY_ <= pixels->height;
  if (!half) noted->second = PictureDetail::Whole;
}

PictureDetail Renderer::frameDetail(const std::string& file) const {
  const auto noted = details_.find(file);
  return noted == details_.end() ? PictureDetail::Whole : noted->second;
}

bool Renderer::outgrown(const std::string& file) const {
  const auto made = pictures_.find(file);
  return made != pictures_.end() && made->second.halved &&
         frameDetail(file) == PictureDetail::Whole;
}

}  // namespace engine
