// Stage drawing with SDL's renderer. Pictures, placeholders and labels are textures: one whose
// corners stay at right angles goes through the renderer's copy (quickest at its own size and
// on whole pixels), a skewed one as triangles. Particles are soft round dots, an emitter's all
// drawn in one call.
#include "engine/media/Renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/basics/Files.hpp"
#include "engine/basics/Log.hpp"
#include "engine/content/Emitter.hpp"
#include "engine/content/RoundedRectangle.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/DrawOrder.hpp"
#include "engine/nodes/Screen.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

namespace {

constexpr int kLabelPoints = 14;
constexpr double kCornerPoints = 10;  // placeholder corner radius, at most
constexpr std::size_t kMostPlaceholders = 512;
// Stretched copies of pictures, at most (in software): a 1920 x 1080 frame of the game draws up
// to 28 MB of pictures stretched.
constexpr std::size_t kStretchedCopyBytes = std::size_t{32} << 20;
// The rows of black that shade the frame in software.
constexpr int kShadeRows = 16;

// A length in whole pixels, at least one and at most `most`.
int pixelsWithin(double length, double most) {
  return static_cast<int>(std::lround(std::clamp(length, 1.0, std::max(1.0, most))));
}

Uint8 byte(double value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// `w` x `h` whole pixels about `centre`, where a picture `width` x `height` wide lies; rounding
// half up keeps a part of a picture on the pixels the whole would be.
SDL_Rect onWholePixels(Vec2 centre, double width, double height, int w, int h) {
  return {static_cast<int>(std::floor(centre.x - width / 2 + 0.5)),
          static_cast<int>(std::floor(centre.y - height / 2 + 0.5)), w, h};
}

// Shown and how opaque: a hidden node or ancestor hides it, opacities multiply down the tree.
double effectiveAlpha(const Node& node) {
  double alpha = 1;
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (!n->visible()) return 0;
    alpha *= n->opacity() / 255.0;
  }
  return alpha;
}

// The texels `source` over `area` as two triangles; pictures run top-down, nodes bottom-up.
void drawSkewed(SDL_Renderer* target, SDL_Texture* texture, const SDL_Rect& source,
                const Rect& area, const Affine& toPixels, Uint8 alpha) {
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  if (textureWidth <= 0 || textureHeight <= 0) return;
  const auto left = static_cast<float>(source.x) / static_cast<float>(textureWidth);
  const auto right = static_cast<float>(source.x + source.w) / static_cast<float>(textureWidth);
  const auto top = static_cast<float>(source.y) / static_cast<float>(textureHeight);
  const auto bottom = static_cast<float>(source.y + source.h) / static_cast<float>(textureHeight);
  const Vec2 corners[4] = {{area.minX(), area.minY()},
                           {area.maxX(), area.minY()},
                           {area.maxX(), area.maxY()},
                           {area.minX(), area.maxY()}};
  const SDL_FPoint uv[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 q = toPixels.apply(corners[i]);
    vertices[i] = {
        {static_cast<float>(q.x), static_cast<float>(q.y)}, {255, 255, 255, alpha}, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(target, texture, vertices, 4, indices, 6);
}

}  // namespace

std::size_t Renderer::textureBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

Renderer::Renderer(SDL_Renderer* target, Textures& textures, const Screen& screen)
    : target_(target),
      textures_(textures),
      screen_(screen),
      generation_(textures.generation()),
      drops_(textures.drops()),
      purgesOfEverything_(textures.purgesOfEverything()),
      stretched_(target, kStretchedCopyBytes),
      pool_(target) {
  if (TTF_Init() == 0) {
    fontOpened_ = true;
    if (StreamRef stream = textures.files().open(kLabelFont))
      font_ = TTF_OpenFontRW(stream.release(), 1, kLabelPoints);
  }
  if (font_ == nullptr)
    logFormat("renderer: cannot open the font %s; placeholders go unlabelled", kLabelFont);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(target_, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    bandsPictures_ =
        std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                  Uint32{kPictureFormat}) != info.texture_formats + info.num_texture_formats;
  }
}

Renderer::~Renderer() {
  forgetTextures();
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (fontOpened_) TTF_Quit();
}

void Renderer::forgetTextures() {
  stretched_.clear();
  dropPictures();
  dropPlaceholders();
  pool_.clear();
  for (auto& [key, text] : labels_)
    if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
  labels_.clear();
  if (dot_ != nullptr) SDL_DestroyTexture(dot_);
  dot_ = nullptr;
  if (blackRows_ != nullptr) SDL_DestroyTexture(blackRows_);
  blackRows_ = nullptr;
  if (once_ != nullptr) SDL_DestroyTexture(once_);
  once_ = nullptr;
  onceWidth_ = onceHeight_ = 0;
}

void Renderer::destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  stretched_.forget(texture);
  pool_.letGo(texture);
}

SDL_Texture* Renderer::dot() {
  if (dot_ != nullptr) return dot_;
  constexpr int kSide = 32;
  constexpr double kRadius = kSide / 2.0, kRim = 3;
  SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (disc == nullptr) return nullptr;
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(disc->pixels) +
                                          static_cast<std::size_t>(y) * disc->pitch);
    for (int x = 0; x < kSide; ++x) {
      const double fromRim = kRadius - std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius);
      const double cover = std::clamp(fromRim / kRim, 0.0, 1.0);
      row[x] = SDL_MapRGBA(disc->format, 255, 255, 255, byte(255 * cover));
    }
  }
  dot_ = upload(disc).texture;
  SDL_FreeSurface(disc);
  return dot_;
}

void Renderer::dropPictures() {
  for (auto& [file, made] : pictures_) destroy(made.picture.texture);
  pictures_.clear();
  aheadBytes_ = 0;
  dropBanding();
  dropSpare();
}

void Renderer::keepHeldPictures(bool purged) {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    PictureTexture& made = it->second;
    // A missing picture's placeholder stands until the purge.
    const bool held = made.picture.texture == nullptr
                          ? !purged
                          : textures_.decodeNumber(it->first) == made.decode;
    const bool wanted =
        !purged || made.drawn || made.outgoing || made.ahead || !textures_.keepsPixels();
    if (held && wanted) {
      if (purged) made.drawn = made.outgoing = false;
      ++it;
      continue;
    }
    noLongerAhead(made);
    destroy(made.picture.texture);
    it = pictures_.erase(it);
  }
  if (banding_ && textures_.decodeNumber(banding_->file) != banding_->decode) dropBanding();
  if (purged) {
    notAhead_.clear();
    // The picture a spare texture is made for may come with a change of its own (a photo
    // written anew under its name): the spare outlasts one change, not two.
    if (spareWidth_ > 0 && !spareKept_ && ++spareChanges_ > 1) dropSpare();
  }
  drops_ = textures_.drops();
}

void Renderer::letGoOfOutgoing() {
  if (!outgoingDrawn_) return;
  outgoingDrawn_ = false;
  for (auto& [file, made] : pictures_) {
    if (made.outgoing && !made.drawn && made.picture.texture != nullptr)
      textures_.noLongerDrawn(file, made.decode);
    made.outgoing = false;
  }
  if (textures_.drops() != drops_) keepHeldPictures(false);
}

void Renderer::dropPlaceholders() {
  for (auto& [key, made] : placeholders_) destroy(made.texture);
  placeholders_.clear();
}

Renderer::Picture Renderer::upload(SDL_Surface* surface) {
  // Every surface drawn has an alpha channel (pictures are decoded into kPictureFormat): SDL's
  // GLES2 renderer (a phone's) blends alpha-less textures as fully transparent.
  if (surface == nullptr || surface->format->Amask == 0) return {};
  SDL_Texture* texture = takeSpare(*surface);
  if (texture == nullptr) texture = keptTextureFilledWith(*surface);
  if (texture == nullptr) texture = SDL_CreateTextureFromSurface(target_, surface);
  if (texture == nullptr) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {texture, surface->w, surface->h, coverOf(*surface)};
}

SDL_Texture* Renderer::keptTextureFilledWith(SDL_Surface& surface) {
  if (!bandsPictures_ || surface.format->format != kPictureFormat) return nullptr;
  SDL_Texture* texture = pool_.takeKept(surface.w, surface.h);
  if (texture == nullptr) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) == 0) return texture;
  SDL_DestroyTexture(texture);
  return nullptr;
}

Renderer::Picture Renderer::uploadOnce(SDL_Surface* surface, const Affine& toPixels) {
  // Upright and unmirrored, a picture is copied by its rectangle of texels. Turned or skewed it
  // may go as triangles, whose texture coordinates are fractions of the whole texture: in a
  // larger one those need not land on the same texels, so such a picture has its own texture.
  const bool upright = toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 && toPixels.d < 0;
  if (!upright || surface == nullptr || surface->format->format != kPictureFormat)
    return upload(surface);
  if (surface->w > onceWidth_ || surface->h > onceHeight_) {
    if (once_ != nullptr) SDL_DestroyTexture(once_);
    onceWidth_ = std::max(onceWidth_, surface->w);
    onceHeight_ = std::max(onceHeight_, surface->h);
    once_ = SDL_CreateTexture(target_, kPictureFormat, SDL_TEXTUREACCESS_STREAMING, onceWidth_,
                              onceHeight_);
    if (once_ == nullptr) {
      onceWidth_ = onceHeight_ = 0;
      return upload(surface);
    }
  }
  const SDL_Rect corner{0, 0, surface->w, surface->h};
  if (SDL_UpdateTexture(once_, &corner, surface->pixels, surface->pitch) != 0)
    return upload(surface);
  return {once_, surface->w, surface->h, coverOf(*surface)};
}

const Renderer::Picture& Renderer::picture(const std::string& file) {
  // A texture half filled ahead is finished rather than made anew, unless it is halved and the
  // whole is wanted.
  if (banding_ && banding_->file == file) {
    if (textures_.holdsHalved(file) && frameDetail(file) == PictureDetail::Whole)
      dropBanding();
    else
      fillBanding(SIZE_MAX);
  }
  auto it = pictures_.find(file);
  // Drawn for the first time since the purge: its picture is in use again, or went meanwhile;
  // or a halved one is now wanted whole.
  if (it != pictures_.end() && it->second.picture.texture != nullptr &&
      (outgrown(file) || (!it->second.drawn && !it->second.outgoing &&
                          !textures_.stillHeld(file, it->second.decode)))) {
    PictureTexture& lost = it->second;
    noLongerAhead(lost);
    destroy(lost.picture.texture);
    pictures_.erase(it);
    it = pictures_.end();
  }
  if (it == pictures_.end()) {
    keepPicture(file, textures_.picture(file, frameDetail(file)));
    it = pictures_.find(file);
  }
  PictureTexture& made = it->second;
  (drawingOutgoing_ ? made.outgoing : made.drawn) = true;
  outgoingDrawn_ = outgoingDrawn_ || drawingOutgoing_;
  noLongerAhead(made);
  return made.picture;
}

void Renderer::keepPicture(const std::string& file, SDL_Surface* surface) {
  pictures_[file] = {upload(surface), textures_.decodeNumber(file), textures_.holdsHalved(file)};
  if (surface == nullptr) return;
  madeThisFrame_ += static_cast<std::size_t>(surface->pitch) * surface->h;
  textures_.textureMade(file);
}

const Renderer::Picture& Renderer::label(const std::string& text, bool darkInk) {
  if (const auto it = labels_.find({text, darkInk}); it != labels_.end()) return it->second;
  Picture made;
  const SDL_Color ink = darkInk ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
  if (font_ != nullptr && !text.empty()) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), ink)) {
      made = upload(surface);
      SDL_FreeSurface(surface);
    }
  }
  return labels_[{text, darkInk}] = made;
}

const Renderer::Picture& Renderer::placeholder(Size size, Colour colour) {
  // Made at the size it shows when unscaled, so that it is copied pixel for pixel; a block
  // larger than the screen is made at the screen's size and stretched.
  const int w = pixelsWithin(size.width * screen_.scaleX(), screen_.frameSize().width);
  const int h = pixelsWithin(size.height * screen_.scaleY(), screen_.frameSize().height);
  const std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                             (std::uint32_t{colour.b} << 8) | colour.a;
  if (const auto it = placeholders_.find({w, h, rgba}); it != placeholders_.end())
    return it->second;
  if (placeholders_.size() >= kMostPlaceholders) dropPlaceholders();
  const double radius = kCornerPoints * std::min(screen_.scaleX(), screen_.scaleY());
  SDL_Surface* block = roundedRectangle(w, h, radius, colour);
  const Picture made = upload(block);
  SDL_FreeSurface(block);
  return placeholders_[{w, h, rgba}] = made;
}

void Renderer::drawStage(const Stage& stage) {
  if (textures_.generation() != generation_) {
    keepHeldPictures(true);
    dropPlaceholders();
    generation_ = textures_.generation();
    if (textures_.purgesOfEverything() != purgesOfEverything_) {
      // The memory is wanted back: the textures kept for reuse and for a photo go too.
      dropSpare();
      pool_.clear();
      purgesOfEverything_ = textures_.purgesOfEverything();
    }
  } else if (textures_.drops() != drops_) {
    keepHeldPictures(false);
  }
  stretched_.startFrame();
  ++frame_;
  madeThisFrame_ = 0;
  waiting_.clear();
  details_.clear();
  noteOutputScale();
  gapsBefore_.swap(gaps_);
  gaps_.clear();
  drawingStage_ = !dropsPicturesOnceDrawn_;
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  const double fade = stage.fadeProgress();
  if (stage.inTransition() && fade < 0.5) {
    // The scene that shows from the fade's middle on has its pictures decoded and made into
    // textures meanwhile, first of all the work ahead.
    if (Scene* incoming = stage.runningScene()) {
      gather(*incoming);
      for (const Shown& shown : shown_)
        if (const auto* sprite = dynamic_cast<const Sprite*>(shown.node);
            sprite != nullptr && drawingStage_ && awaitsTexture(sprite->picture()))
          waiting_.push_back({sprite->picture(), -1, 0, false});
    }
    if (Scene* outgoing = stage.outgoingScene()) {
      drawingOutgoing_ = true;
      drawTree(*outgoing);
      drawingOutgoing_ = false;
    }
    shade(fade * 2);
  } else if (Scene* running = stage.runningScene()) {
    letGoOfOutgoing();
    drawTree(*running);
    if (stage.inTransition()) shade((1 - fade) * 2);
  }
  if (drawingStage_) awaitExpected(stage);
  drawingStage_ = false;
}

void Renderer::shade(double alpha) {
  const Uint8 opacity = byte(255 * alpha);
  SDL_Texture* rows = softwarePixelForPixel() ? blackRows() : nullptr;
  if (rows == nullptr) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, opacity);
    SDL_RenderFillRect(target_, nullptr);
    return;
  }
  // SDL's software renderer blends a filled rectangle pixel by pixel, and a picture without
  // alpha channel at an opacity through its quick path in about a third of the time.
  SDL_SetTextureAlphaMod(rows, opacity);
  int width = 0, height = 0;
  SDL_QueryTexture(rows, nullptr, nullptr, &width, &height);
  for (int y = 0; y < screen_.frameSize().height; y += height) {
    const SDL_Rect place{0, y, width, height};
    SDL_RenderCopy(target_, rows, nullptr, &place);
  }
}

SDL_Texture* Renderer::blackRows() {
  if (blackRows_ != nullptr) return blackRows_;
  const int width = pixelsWithin(screen_.frameSize().width, screen_.frameSize().width);
  blackRows_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width,
                                 kShadeRows);
  if (blackRows_ == nullptr) return nullptr;
  const std::vector<Uint32> black(static_cast<std::size_t>(width) * kShadeRows, 0);
  SDL_UpdateTexture(blackRows_, nullptr, black.data(), width * 4);
  SDL_SetTextureBlendMode(blackRows_, SDL_BLENDMODE_BLEND);
  return blackRows_;
}

void Renderer::gather(Node& root) {
  // Design points (origin bottom left) to frame pixels (origin top left).
  const Affine toFrame{screen_.scaleX(), 0, 0, -screen_.scaleY(), 0, screen_.frameSize().height};
  shown_.clear();
  for (Node* node : drawOrder(root)) {
    const double alpha = effectiveAlpha(*node);
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const bool awaited = sprite != nullptr && drawingStage_ && awaitsTexture(sprite->picture());
    if (alpha <= 0 && !awaited) continue;
    if (sprite != nullptr) noteDetail(*sprite);
    const Affine toPixels = toFrame * node->nodeToWorld();
    // A sprite that does not show: its picture is decoded and made into a texture only ahead.
    const Size size = sprite != nullptr ? sprite->contentSize() : Size{};
    const double gap = sprite != nullptr ? gapToOutput({{0, 0}, size}, toPixels) : 0;
    if (alpha <= 0 || gap > 0) {
      if (awaited)
        waiting_.push_back(
            {sprite->picture(), std::max(gap, 0.0),
             textureBytes(pixelsWithin(size.width, 1 << 14), pixelsWithin(size.height, 1 << 14)),
             alpha > 0 && nearing(*node, gap)});
      continue;
    }
    shown_.push_back({node, toPixels, alpha});
  }
}

bool Renderer::nearing(const Node& sprite, double gap) {
  gaps_[&sprite] = gap;
  const auto before = gapsBefore_.find(&sprite);
  return before != gapsBefore_.end() && gap < before->second;
}

void Renderer::drawTree(Node& root) {
  gather(root);
  decodeAhead();
  for (const Shown& shown : shown_) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(shown.node))
      drawSprite(*sprite, shown.toPixels, shown.alpha);
    else if (const auto* emitter = dynamic_cast<const Emitter*>(shown.node))
      drawParticles(*emitter, shown.toPixels, shown.alpha);
  }
}

void Renderer::drawPicture(const Picture& picture, const Rect& area, const Affine& toPixels,
                           double alpha) {
  const SDL_Rect whole{0, 0, picture.width, picture.height};
  const SDL_Rect& shown = picture.cover.shown;
  if (picture.texture == nullptr || shown.w <= 0 || shown.h <= 0) return;
  if (software_) {
    drawTexture(picture.texture, whole, area, toPixels, alpha, picture.cover.opaque);
    return;
  }
  // The shown texels' part of the area; texels run top-down, the area bottom-up.
  const double perX = area.size.width / picture.width, perY = area.size.height / picture.height;
  const Rect part{
      {area.minX() + shown.x * perX, area.minY() + (picture.height - shown.y - shown.h) * perY},
      {shown.w * perX, shown.h * perY}};
  drawTexture(picture.texture, shown, part, toPixels, alpha, picture.cover.opaque);
}

void Renderer::drawTexture(SDL_Texture* texture, const SDL_Rect& source, const Rect& area,
                           const Affine& toPixels, double alpha, bool opaque) {
  if (texture == nullptr) return;
  const SDL_BlendMode blend = opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture, blend);
  // The picture's own axes on screen: its rows along x, its columns down y.
  const Vec2 across{toPixels.a * area.size.width, toPixels.b * area.size.width};
  const Vec2 down{-toPixels.c * area.size.height, -toPixels.d * area.size.height};
  const double width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
  if (width < 0.01 || height < 0.01) return;
  if (std::abs(across.x * down.x + across.y * down.y) > 1e-6 * width * height) {
    drawSkewed(target_, texture, source, area, toPixels, byte(255 * alpha));
    return;
  }
  SDL_SetTextureAlphaMod(texture, byte(255 * alpha));
  // A mirrored picture is drawn flipped, then turned.
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  const Vec2 along = mirrored ? Vec2{-across.x, -across.y} : across;
  const double degrees = std::atan2(along.y, along.x) * 180 / M_PI;
  const Vec2 centre = toPixels.apply(area.center());
  const bool upright = !mirrored && std::abs(degrees) < 1e-6;
  // In software an opaque picture is drawn from its copy without alpha channel even at its own
  // size: SDL copies that one row by row, the picture itself pixel by pixel.
  const bool copiedWithoutAlpha = opaque && softwarePixelForPixel();
  if (upright && !copiedWithoutAlpha && std::abs(width - source.w) < 0.01 &&
      std::abs(height - source.h) < 0.01) {
    const SDL_Rect place = onWholePixels(centre, width, height, source.w, source.h);
    SDL_RenderCopy(target_, texture, &source, &place);
    return;
  }
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  Rect place{{centre.x - width / 2, centre.y - height / 2}, {width, height}};
  const Size output = screen_.frameSize();
  if (upright && width < output.width + 0.5 && height < output.height + 0.5 &&
      softwarePixelForPixel()) {
    // SDL's software renderer puts the place on whole pixels: here on those of a copy at this
    // size, so that a picture stays put when it comes to be drawn from one.
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(height));
    const SDL_Rect pixels = onWholePixels(centre, w, h, w, h);
    if (SDL_Texture* copy = stretchedCopy(texture, source, opaque, w, h)) {
      SDL_SetTextureBlendMode(copy, blend);
      SDL_SetTextureAlphaMod(copy, byte(255 * alpha));
      SDL_RenderCopy(target_, copy, nullptr, &pixels);
      return;
    }
    place = {{static_cast<double>(pixels.x), static_cast<double>(pixels.y)},
             {static_cast<double>(w), static_cast<double>(h)}};
  }
  SDL_Rect cut = source;
  if (std::abs(degrees) < 1e-6 && !clipToOutput(place, cut, mirrored)) return;
  const SDL_FRect at{static_cast<float>(place.origin.x), static_cast<float>(place.origin.y),
                     static_cast<float>(place.size.width), static_cast<float>(place.size.height)};
  SDL_RenderCopyExF(target_, texture, &cut, &at, degrees, nullptr, flip);
}

SDL_Texture* Renderer::stretchedCopy(SDL_Texture* texture, const SDL_Rect& source, bool opaque,
                                     int width, int height) {
  // A drawing made once has nothing to reuse.
  if (dropsPicturesOnceDrawn_ || width < 1 || height < 1) return nullptr;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  if (source.x != 0 || source.y != 0 || source.w != textureWidth || source.h != textureHeight)
    return nullptr;
  return stretched_.copyOf(texture, opaque, width, height);
}

bool Renderer::softwarePixelForPixel() const {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(target_, &scaleX, &scaleY);
  return software_ && scaleX == 1 && scaleY == 1;
}

bool Renderer::clipToOutput(Rect& place, SDL_Rect& source, bool mirrored) const {
  // The frame's pixels, which every drawing call is given in.
  const double outputWidth = screen_.frameSize().width, outputHeight = screen_.frameSize().height;
  const double left = std::max(place.minX(), -1.0);
  const double top = std::max(place.minY(), -1.0);
  const double right = std::min(place.maxX(), outputWidth + 1.0);
  const double bottom = std::min(place.maxY(), outputHeight + 1.0);
  if (right <= left || bottom <= top) return false;
  if (left == place.minX() && top == place.minY() && right == place.maxX() &&
      bottom == place.maxY())
    return true;
  // The whole texels under what is left, and the place they cover exactly, so that each
  // texel lands where it does in the uncut drawing.
  const double perX = source.w / place.size.width, perY = source.h / place.size.height;
  const double fromLeft = mirrored ? place.maxX() - right : left - place.minX();
  const int x = std::clamp(static_cast<int>(std::floor(fromLeft * perX)), 0, source.w - 1);
  const int y =
      std::clamp(static_cast<int>(std::floor((top - place.minY()) * perY)), 0, source.h - 1);
  const int endX =
      std::clamp(static_cast<int>(std::ceil((fromLeft + right - left) * perX)), x + 1, source.w);
  const int endY =
      std::clamp(static_cast<int>(std::ceil((bottom - place.minY()) * perY)), y + 1, source.h);
  const double nearX = x / perX, farX = endX / perX;
  const double cutLeft = mirrored ? place.maxX() - farX : place.minX() + nearX;
  const Rect exact{{cutLeft, place.minY() + y / perY}, {farX - nearX, (endY - y) / perY}};
  source = {source.x + x, source.y + y, endX - x, endY - y};
  // Texels stretched over many pixels would leave the output far behind: those are cut at the
  // output's margin, a fraction of a texel off.
  constexpr double kMostOverhang = 64;
  const bool fits = exact.minX() > -kMostOverhang && exact.minY() > -kMostOverhang &&
                    exact.maxX() < outputWidth + kMostOverhang &&
                    exact.maxY() < outputHeight + kMostOverhang;
  place = fits ? exact : Rect{{left, top}, {right - left, bottom - top}};
  return true;
}

double Renderer::gapToOutput(const Rect& area, const Affine& toPixels) const {
  // The corners' bounds, with the pixel of slack that rounding to whole pixels may take.
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Vec2 corner : {Vec2{area.minX(), area.minY()}, Vec2{area.maxX(), area.minY()},
                            Vec2{area.maxX(), area.maxY()}, Vec2{area.minX(), area.maxY()}}) {
    const Vec2 q = toPixels.apply(corner);
    left = std::min(left, q.x);
    right = std::max(right, q.x);
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  return std::max({-1 - right, -1 - bottom, left - (screen_.frameSize().width + 1),
                   top - (screen_.frameSize().height + 1)});
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Size size = sprite.contentSize();
  if (size.width <= 0 || size.height <= 0) return;
  if (dropsPicturesOnceDrawn_) {
    const Picture once =
        uploadOnce(textures_.picture(sprite.picture(), frameDetail(sprite.picture())), toPixels);
    if (once.texture == nullptr) {
      drawPlaceholder(sprite, toPixels, alpha);
      return;
    }
    drawPicture(once, {{0, 0}, size}, toPixels, alpha);
    if (once.texture != once_) destroy(once.texture);
    return;
  }
  const Picture& shown = picture(sprite.picture());
  if (shown.texture == nullptr) {
    drawPlaceholder(sprite, toPixels, alpha);
    return;
  }
  drawPicture(shown, {{0, 0}, size}, toPixels, alpha);
}

void Renderer::drawPlaceholder(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Size size = sprite.contentSize();
  const Colour fill = sprite.placeholderColour();
  drawPicture(placeholder(size, fill), {{0, 0}, size}, toPixels, alpha);
  const double luminance = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
  const Picture& text = label(sprite.name(), luminance > 140);
  if (text.texture == nullptr || text.width == 0 || text.height == 0) return;
  // The name, shrunk to fit the block and never enlarged; too small to read is left out.
  const double fit =
      std::min({1.0, 0.9 * size.width / text.width, 0.9 * size.height / text.height});
  const double w = text.width * fit, h = text.height * fit;
  if (h < 4) return;
  drawPicture(text, {{(size.width - w) / 2, (size.height - h) / 2}, {w, h}}, toPixels,
              alpha * fill.a / 255.0);
}

void Renderer::drawParticles(const Emitter& emitter, const Affine& toPixels, double alpha) {
  // Every particle a soft round dot, two triangles of the dot texture, all in one call.
  const double scale = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
  const std::vector<Particle> particles = emitter.particles();
  if (particles.empty()) return;
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles) {
    const Vec2 centre = toPixels.apply(p.position);
    const auto half = static_cast<float>(p.size * scale / 2);
    const auto x = static_cast<float>(centre.x), y = static_cast<float>(centre.y);
    const SDL_Color colour{p.colour.r, p.colour.g, p.colour.b, byte(p.colour.a * alpha)};
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({{x - half, y - half}, colour, {0, 0}});
    vertices_.push_back({{x + half, y - half}, colour, {1, 0}});
    vertices_.push_back({{x + half, y + half}, colour, {1, 1}});
    vertices_.push_back({{x - half, y + half}, colour, {0, 1}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  SDL_Texture* disc = dot();
  if (disc != nullptr) SDL_SetTextureAlphaMod(disc, 255);
  SDL_RenderGeometry(target_, disc, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
