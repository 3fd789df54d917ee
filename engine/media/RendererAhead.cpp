// The renderer's work ahead of the frames that show pictures: the pictures of sprites that do not
// show yet, and of a fade's incoming scene, decoded on the workers and made into textures a few
// megabytes a frame, so that the frame a picture first shows in finds its texture made.
#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

#include "engine/content/Layout.hpp"
#include "engine/media/Renderer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

namespace {

// Texture bytes made in one frame by the work ahead, at most, with what the drawing made: each
// texture counts its size when it is made (on Mesa's software GL about 0.6 ms a MB, at once)
// and again as its rows are filled (the copy about a tenth of that).
constexpr std::size_t kUploadBytesAFrame = std::size_t{4} << 20;
// Texture bytes made ahead of their pictures showing, at most (as much again is held decoded).
constexpr std::size_t kMostBytesAhead = std::size_t{32} << 20;
// Pictures decoded for later frames at once, at most: of the three decoding threads one stays
// free for a picture that a frame draws, which would otherwise wait for a large one to end.
constexpr unsigned kDecodesAheadAtOnce = 2;

// How far off the output an expected layout's pictures are taken to lie: after every sprite of
// the trees drawn, which show sooner.
constexpr double kExpectedGap = 1e9;

}  // namespace

bool Renderer::awaitsTexture(const std::string& file) {
  if (file.empty() || notAhead_.contains(file)) return false;
  if (const auto it = pictures_.find(file); it != pictures_.end()) {
    if (it->second.ahead) it->second.seen = frame_;
    return false;
  }
  return !(banding_ && banding_->file == file);
}

void Renderer::awaitExpected(const Stage& stage) {
  for (const std::string& layout : stage.expectedLayouts()) {
    auto found = expectedPictures_.find(layout);
    if (found == expectedPictures_.end())
      found = expectedPictures_.emplace(layout, Layout::pictures(layout)).first;
    // Their sizes are known only once decoded: their bytes count then.
    for (const std::string& file : found->second)
      if (awaitsTexture(file)) waiting_.push_back({file, kExpectedGap, 0, false});
  }
}

void Renderer::prepareAhead() {
  if (dropsPicturesOnceDrawn_) return;
  pool_.freeBeyondLimit();
  dropUnwantedAhead();
  // The incoming scene's shown pictures first, then those coming in, then the nearest.
  std::stable_sort(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) {
    const auto rank = [](const Waiting& w) { return w.gap < 0 ? 0 : w.nearing ? 1 : 2; };
    return rank(a) != rank(b) ? rank(a) < rank(b) : a.gap < b.gap;
  });
  std::size_t budget = kUploadBytesAFrame - std::min(kUploadBytesAFrame, madeThisFrame_);
  makeSpare(budget);
  budget = kUploadBytesAFrame - std::min(kUploadBytesAFrame, madeThisFrame_);
  if (banding_ && budget > 0) budget -= std::min(budget, fillBanding(budget));
  std::size_t planned = aheadBytes_;
  if (banding_ && banding_->ahead) {
    int width = 0, height = 0;
    SDL_QueryTexture(banding_->texture, nullptr, nullptr, &width, &height);
    planned += textureBytes(width, height);
  }
  unsigned decoding = 0;
  for (const Waiting& waiting : waiting_) {
    const std::string& file = waiting.file;
    if (pictures_.contains(file) || notAhead_.contains(file) ||
        (banding_ && banding_->file == file))
      continue;
    const PictureDetail detail = frameDetail(file);
    const bool ahead = waiting.gap >= 0;
    if (ahead && planned + std::max<std::size_t>(waiting.bytes, 1) > kMostBytesAhead) break;
    if (ahead) planned += waiting.bytes;
    if (SDL_Surface* surface = textures_.pictureIfDecoded(file, detail)) {
      // Making a texture costs at once what its size says, so a texture larger than what is
      // left of the frame's share starts a frame of its own; a kept one costs only its filling.
      const std::size_t size = textureBytes(surface->w, surface->h);
      if (ahead && waiting.bytes == 0) {
        if (planned + size > kMostBytesAhead) break;
        planned += size;
      }
      const std::size_t making = pool_.holds(surface->w, surface->h) ? 0 : size;
      if (banding_ || (making > budget && budget < kUploadBytesAFrame)) continue;
      budget -= std::min(budget, making);
      if (startBanding(file, surface, ahead)) {
        if (budget > 0) budget -= std::min(budget, fillBanding(budget));
      } else {
        keepPicture(file, surface);
        keepAhead(pictures_[file], ahead);
        budget -= std::min(budget, size);
      }
      continue;
    }
    if (!textures_.decodingAhead(file, detail)) {
      if (decoding >= kDecodesAheadAtOnce) continue;
      textures_.decodeAhead({{file, detail}});
      if (!textures_.decodingAhead(file, detail)) {
        notAhead_.insert(file);  // missing or refused: found so when drawn
        continue;
      }
    }
    ++decoding;
  }
}

void Renderer::expectPicture(int width, int height) {
  if (spare_ != nullptr && (width != spareWidth_ || height != spareHeight_)) dropSpare();
  spareWidth_ = width;
  spareHeight_ = height;
  spareChanges_ = 0;
  spareKept_ = false;
  // Not in the frame that asks, which draws the stage twice already (the photo, then itself).
  spareFrom_ = frame_ + 2;
}

void Renderer::makeSpareNow(int width, int height) {
  expectPicture(width, height);
  if (!bandsPictures_) return;
  if (spare_ == nullptr) spare_ = pool_.make(width, height);
  if (spare_ == nullptr) {
    spareWidth_ = spareHeight_ = 0;
    return;
  }
  spareKept_ = true;
}

void Renderer::makeSpare(std::size_t budget) {
  // Only where pictures are copied into textures as they are, in a frame that made nothing yet
  // unless a texture of that size is kept.
  if (spare_ != nullptr || spareWidth_ <= 0 || spareHeight_ <= 0 || !bandsPictures_ ||
      frame_ < spareFrom_)
    return;
  const bool kept = pool_.holds(spareWidth_, spareHeight_);
  if (!kept && budget < kUploadBytesAFrame) return;
  spare_ = pool_.make(spareWidth_, spareHeight_);
  if (spare_ == nullptr) {
    spareWidth_ = spareHeight_ = 0;
    return;
  }
  if (!kept) madeThisFrame_ += textureBytes(spareWidth_, spareHeight_);
}

SDL_Texture* Renderer::takeSpare(SDL_Surface& surface) {
  if (spare_ == nullptr || surface.w != spareWidth_ || surface.h != spareHeight_ ||
      surface.format->format != kPictureFormat)
    return nullptr;
  if (SDL_UpdateTexture(spare_, nullptr, surface.pixels, surface.pitch) != 0) {
    dropSpare();
    return nullptr;
  }
  spareWidth_ = spareHeight_ = 0;
  spareKept_ = false;
  return std::exchange(spare_, nullptr);
}

void Renderer::dropSpare() {
  pool_.letGo(spare_);
  spare_ = nullptr;
  spareWidth_ = spareHeight_ = 0;
  spareKept_ = false;
}

void Renderer::keepAhead(PictureTexture& made, bool ahead) {
  made.ahead = ahead && made.picture.texture != nullptr;
  if (!made.ahead) return;
  made.seen = frame_;
  aheadBytes_ += textureBytes(made.picture.width, made.picture.height);
}

void Renderer::noLongerAhead(PictureTexture& made) {
  if (!made.ahead) return;
  made.ahead = false;
  aheadBytes_ -= textureBytes(made.picture.width, made.picture.height);
}

void Renderer::dropUnwantedAhead() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    PictureTexture& made = it->second;
    if (!made.ahead || made.seen == frame_) {
      ++it;
      continue;
    }
    noLongerAhead(made);
    destroy(made.picture.texture);
    it = pictures_.erase(it);
  }
}

bool Renderer::startBanding(const std::string& file, SDL_Surface* surface, bool ahead) {
  // Only where the texture takes the picture's own format, so that filling it is a copy; the
  // cache holds the pixels until the texture is full and said to be made.
  if (!bandsPictures_ || surface->format->format != kPictureFormat) return false;
  SDL_Texture* texture = pool_.make(surface->w, surface->h);
  if (texture == nullptr) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  banding_.emplace(
      Banding{file, texture, textures_.decodeNumber(file), ahead, 0, CoverScan(*surface)});
  return true;
}

std::size_t Renderer::fillBanding(std::size_t bytes) {
  Banding& banding = *banding_;
  // The decode it was started from, at whatever detail.
  SDL_Surface* surface = textures_.pictureIfDecoded(banding.file, PictureDetail::Half);
  if (surface == nullptr || textures_.decodeNumber(banding.file) != banding.decode) {
    dropBanding();
    return 0;
  }
  const auto pitch = static_cast<std::size_t>(surface->pitch);
  const int rows = static_cast<int>(std::clamp<std::size_t>(
      bytes / pitch, 1, static_cast<std::size_t>(surface->h - banding.rows)));
  const SDL_Rect band{0, banding.rows, surface->w, rows};
  SDL_UpdateTexture(banding.texture, &band,
                    static_cast<const Uint8*>(surface->pixels) + banding.rows * pitch,
                    surface->pitch);
  banding.cover.addRows(*surface, banding.rows, banding.rows + rows);
  banding.rows += rows;
  if (banding.rows == surface->h) {
    PictureTexture& made = pictures_[banding.file];
    made = {{banding.texture, surface->w, surface->h, banding.cover.result()},
            banding.decode,
            textures_.holdsHalved(banding.file)};
    keepAhead(made, banding.ahead);
    textures_.textureMade(banding.file);
    banding_.reset();
  }
  return rows * pitch;
}

void Renderer::dropBanding() {
  if (banding_) pool_.letGo(banding_->texture);
  banding_.reset();
}

void Renderer::decodeAhead() {
  wanted_.clear();
  for (const Shown& shown : shown_) {
    const auto* sprite = dynamic_cast<const Sprite*>(shown.node);
    if (sprite == nullptr || sprite->picture().empty()) continue;
    const std::string& file = sprite->picture();
    if (!pictures_.contains(file) || outgrown(file)) wanted_.push_back({file, frameDetail(file)});
  }
  if (!wanted_.empty()) textures_.decodeAhead(wanted_, Textures::Need::ThisFrame);
}

}  // namespace engine
