// Stage drawing with SDL's renderer. Pictures, placeholders and labels are textures: one whose
// corners stay at right angles goes through the renderer's copy (quickest at its own size and
// on whole pixels), a skewed one as triangles. Particles are small squares, an emitter's all
// drawn in one call.
#include "engine/Renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/DrawOrder.hpp"
#include "engine/Emitter.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/RoundedRectangle.hpp"
#include "engine/Screen.hpp"
#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"
#include "engine/Textures.hpp"

namespace engine {

namespace {

// Draws a frame by flattening a scene's tree into a list of visible nodes, each with its pixel
// transform and opacity, and then drawing that list in order. The list also tells which pictures
// to decode early, so gather comes before decodeAhead, and decodeAhead before uploadDecoded, which
// works through the names it collected. Textures are cached between frames, and a new generation
// count from Textures prunes the pictures and clears the placeholders. Sprites, placeholder blocks
// and their labels end in drawTexture, which chooses between a plain copy, a turned or stretched
// copy and triangles.
constexpr int kLabelPoints = 14;
constexpr double kCornerPoints = 10;  // placeholder corner radius, at most
// Reaching this count empties the whole placeholder cache, which bounds the textures made for
// blocks whose size or colour keeps changing.
constexpr std::size_t kMostPlaceholders = 512;
// Pixels made into textures ahead in one frame of a fade, at most: about 4 ms of copying here.
constexpr std::size_t kUploadBytesAFrame = std::size_t{4} << 20;

// A length in whole pixels, at least one and at most `most`.
int pixelsWithin(double length, double most) {
  // The inner max keeps the clamp's bounds in order when `most` is below 1. A length of 0.3 gives
  // 1, and 250.6 within 200 gives 200.
  return static_cast<int>(std::lround(std::clamp(length, 1.0, std::max(1.0, most))));
}

Uint8 byte(double value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// Shown and how opaque: a hidden node or ancestor hides it, opacities multiply down the tree.
double effectiveAlpha(const Node& node) {
  // A node at opacity 128 under a parent at 128 comes out at about 0.25.
  double alpha = 1;
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (!n->visible()) return 0;
    alpha *= n->opacity() / 255.0;
  }
  return alpha;
}

// The texture over `area` as two triangles; pictures run top-down, nodes bottom-up.
void drawSkewed(SDL_Renderer* target, SDL_Texture* texture, const Rect& area,
                const Affine& toPixels, Uint8 alpha) {
  const Vec2 corners[4] = {{area.minX(), area.minY()},
                           {area.maxX(), area.minY()},
                           {area.maxX(), area.maxY()},
                           {area.minX(), area.maxY()}};
  // The corners start at the bottom left, while v counts from the picture's top, so the first
  // corner takes v = 1.
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 q = toPixels.apply(corners[i]);
    vertices[i] = {
        {static_cast<float>(q.x), static_cast<float>(q.y)}, {255, 255, 255, alpha}, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // Opacity travels in the vertex colours here, so the texture's own alpha is put back to full
  // after whatever an earlier copy set.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(target, texture, vertices, 4, indices, 6);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Textures& textures, const Screen& screen)
    : target_(target), textures_(textures), screen_(screen), generation_(textures.generation()) {
  if (TTF_Init() == 0) {
    // Records that the library started, not that a font was found, so that the destructor pairs
    // this TTF_Init with one TTF_Quit in either case.
    fontOpened_ = true;
    if (StreamRef stream = textures.files().open(kLabelFont))
      font_ = TTF_OpenFontRW(stream.release(), 1, kLabelPoints);
  }
  if (font_ == nullptr)
    logFormat("renderer: cannot open the font %s; placeholders go unlabelled", kLabelFont);
  // The black fill of shade() is see-through only in this mode; without it a half-faded frame
  // would be solid black.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

// The textures belong to the SDL renderer, so this object must be destroyed before `target_` is.
// The font closes before TTF_Quit ends the library it came from.
Renderer::~Renderer() {
  forgetTextures();
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (fontOpened_) TTF_Quit();
}

void Renderer::forgetTextures() {
  dropPictures();
  dropPlaceholders();
  for (auto& [key, text] : labels_)
    if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
  labels_.clear();
  if (dot_ != nullptr) SDL_DestroyTexture(dot_);
  dot_ = nullptr;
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
  dot_ = upload(disc);
  SDL_FreeSurface(disc);
  return dot_;
}

void Renderer::dropPictures() {
  for (auto& [file, made] : pictures_)
    if (made.texture != nullptr) SDL_DestroyTexture(made.texture);
  pictures_.clear();
}

// Keeps a picture only if it was drawn since the last pruning and Textures still holds the decode
// it was made from. The mark is cleared on those kept, so each must be drawn again to survive the
// next pruning. Entries without a texture go too, which lets a failed picture be tried again.
void Renderer::keepDrawnPictures() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    PictureTexture& made = it->second;
    if (made.texture != nullptr && made.drawn && textures_.stillHeld(it->first, made.decode)) {
      made.drawn = false;
      ++it;
      continue;
    }
    if (made.texture != nullptr) SDL_DestroyTexture(made.texture);
    // Erasing invalidates the iterator, so the loop goes on from the one returned.
    it = pictures_.erase(it);
  }
}

void Renderer::dropPlaceholders() {
  for (auto& [key, texture] : placeholders_) SDL_DestroyTexture(texture);
  placeholders_.clear();
}

// The caller keeps the surface and frees it; only the converted copy made here is freed here. A
// null surface gives a null texture, so a failed decode can be passed straight in.
SDL_Texture* Renderer::upload(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  // A picture without alpha gets an opaque alpha channel first: SDL's GLES2 renderer (a
  // phone's) blends its alpha-less textures as fully transparent.
  SDL_Surface* opaque = surface->format->Amask == 0
                            ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, opaque ? opaque : surface);
  if (opaque != nullptr) SDL_FreeSurface(opaque);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// A failed picture is stored as a null texture, so later frames find the entry and go to the
// placeholder without asking Textures again until the entry is dropped.
SDL_Texture* Renderer::picture(const std::string& file) {
  if (const auto it = pictures_.find(file); it != pictures_.end()) {
    it->second.drawn = true;
    return it->second.texture;
  }
  keepPicture(file, textures_.picture(file));
  PictureTexture& made = pictures_[file];
  made.drawn = true;
  return made.texture;
}

void Renderer::keepPicture(const std::string& file, SDL_Surface* surface) {
  // The mark starts false, so a picture uploaded ahead counts as drawn only once picture() hands
  // it out. The decode number is what keepDrawnPictures() later checks against Textures.
  pictures_[file] = {upload(surface), textures_.decodeNumber(file), false};
}

// Keyed by text and ink, since one name may sit on both light and dark blocks. An empty text or a
// failed rendering is cached as a null texture, and map entries do not move, so the reference
// outlasts later insertions.
const Renderer::Picture& Renderer::label(const std::string& text, bool darkInk) {
  if (const auto it = labels_.find({text, darkInk}); it != labels_.end()) return it->second;
  Picture made;
  const SDL_Color ink = darkInk ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
  if (font_ != nullptr && !text.empty()) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), ink)) {
      made = {upload(surface), surface->w, surface->h};
      SDL_FreeSurface(surface);
    }
  }
  return labels_[{text, darkInk}] = made;
}

SDL_Texture* Renderer::placeholder(Size size, Colour colour) {
  // Made at the size it shows when unscaled, so that it is copied pixel for pixel; a block
  // larger than the screen is made at the screen's size and stretched.
  const int w = pixelsWithin(size.width * screen_.scaleX(), screen_.frameSize().width);
  // With a scale of 0.5, a block of 200 by 100 points gets a texture of 100 by 50 pixels. The key
  // below uses these pixel sizes, so blocks that round to the same size and share a colour share a
  // texture.
  const int h = pixelsWithin(size.height * screen_.scaleY(), screen_.frameSize().height);
  const std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                             (std::uint32_t{colour.b} << 8) | colour.a;
  if (const auto it = placeholders_.find({w, h, rgba}); it != placeholders_.end())
    return it->second;
  // A full cache is emptied outright, so a texture returned earlier may be gone after this call
  // and must be drawn before the next one is asked for.
  if (placeholders_.size() >= kMostPlaceholders) dropPlaceholders();
  // The radius follows the smaller scale, so the corners stay round when the two scales differ.
  const double radius = kCornerPoints * std::min(screen_.scaleX(), screen_.scaleY());
  SDL_Surface* block = roundedRectangle(w, h, radius, colour);
  SDL_Texture* texture = upload(block);
  SDL_FreeSurface(block);
  return placeholders_[{w, h, rgba}] = texture;
}

void Renderer::drawStage(const Stage& stage) {
  // Pruning happens between frames' drawing, before a texture of this frame has been handed out.
  if (textures_.generation() != generation_) {
    keepDrawnPictures();
    dropPlaceholders();
    generation_ = textures_.generation();
  }
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  // The first half darkens the old scene and the second brightens the new one: 0.25 and 0.75 both
  // give half-strength black, and 0.5 gives full black.
  const double fade = stage.fadeProgress();
  if (stage.inTransition() && fade < 0.5) {
    // The scene that shows from the fade's middle on has its pictures decoded meanwhile.
    if (Scene* incoming = stage.runningScene()) {
      // These steps must finish before the outgoing scene is drawn, because drawTree() refills the
      // same `shown_` and `wanted_` lists.
      gather(*incoming);
      decodeAhead();
      uploadDecoded();
    }
    if (Scene* outgoing = stage.outgoingScene()) drawTree(*outgoing);
    shade(fade * 2);
  } else if (Scene* running = stage.runningScene()) {
    drawTree(*running);
    if (stage.inTransition()) shade((1 - fade) * 2);
  }
}

void Renderer::shade(double alpha) {
  SDL_SetRenderDrawColor(target_, 0, 0, 0, byte(255 * alpha));
  // A null rectangle stands for the whole target.
  SDL_RenderFillRect(target_, nullptr);
}

// The vertical scale is negative and the frame height is added, which turns the y axis over: at
// scale 2 in a frame 1440 high, the point (100, 50) lands on pixel (200, 1340).
void Renderer::gather(Node& root) {
  // Design points (origin bottom left) to frame pixels (origin top left).
  const Affine toFrame{screen_.scaleX(), 0, 0, -screen_.scaleY(), 0, screen_.frameSize().height};
  // The list holds plain node pointers, so the tree must stay unchanged until the list has been
  // used.
  shown_.clear();
  for (Node* node : drawOrder(root)) {
    const double alpha = effectiveAlpha(*node);
    if (alpha > 0) shown_.push_back({node, toFrame * node->nodeToWorld(), alpha});
  }
}

void Renderer::decodeAhead() {
  wanted_.clear();
  for (const Shown& shown : shown_) {
    const auto* sprite = dynamic_cast<const Sprite*>(shown.node);
    // An entry in `pictures_` rules a picture out even when its texture is null, so a failed
    // picture is not requested every frame.
    if (sprite == nullptr || sprite->picture().empty() || pictures_.contains(sprite->picture()))
      continue;
    if (onOutput(*sprite, shown.toPixels)) wanted_.push_back(sprite->picture());
  }
  if (!wanted_.empty()) textures_.decodeAhead(wanted_);
}

// Uses up the frame's byte budget in the order of `wanted_`. The budget is tested before each
// picture, so one that is larger than the budget still gets through: a 1024 by 1024 picture at 4
// bytes a pixel fills it alone, and the rest wait for a later frame.
void Renderer::uploadDecoded() {
  std::size_t bytes = 0;
  for (const std::string& file : wanted_) {
    if (bytes >= kUploadBytesAFrame) return;
    if (SDL_Surface* surface = textures_.pictureIfDecoded(file)) {
      keepPicture(file, surface);
      bytes += static_cast<std::size_t>(surface->pitch) * surface->h;
    }
  }
}

void Renderer::drawTree(Node& root) {
  gather(root);
  // The pictures still needed are requested as one batch before drawSprite() asks for them one at
  // a time.
  decodeAhead();
  for (const Shown& shown : shown_) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(shown.node))
      drawSprite(*sprite, shown.toPixels, shown.alpha);
    else if (const auto* emitter = dynamic_cast<const Emitter*>(shown.node))
      drawParticles(*emitter, shown.toPixels, shown.alpha);
  }
}

// Tests the box around the four transformed corners, which covers turned and skewed sprites. A
// turned sprite whose box touches the frame while its shape does not still counts as showing, so
// the error is on the side of drawing.
bool Renderer::onOutput(const Sprite& sprite, const Affine& toPixels) const {
  const Size size = sprite.contentSize();
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Vec2 corner :
       {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
    const Vec2 at = toPixels.apply(corner);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  // A pixel's margin, as the clipping keeps.
  return right > -1 && bottom > -1 && left < screen_.frameSize().width + 1 &&
         top < screen_.frameSize().height + 1;
}

void Renderer::drawTexture(SDL_Texture* texture, const Rect& area, const Affine& toPixels,
                           double alpha) {
  if (texture == nullptr) return;
  // The picture's own axes on screen: its rows along x, its columns down y.
  const Vec2 across{toPixels.a * area.size.width, toPixels.b * area.size.width};
  const Vec2 down{-toPixels.c * area.size.height, -toPixels.d * area.size.height};
  const double width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
  // A picture squashed to nothing has no direction to measure, and clipToOutput() would divide by
  // its size.
  if (width < 0.01 || height < 0.01) return;
  // The dot product over both lengths is the cosine of the angle between the axes. Comparing it
  // relative to the lengths gives large and small pictures the same tolerance.
  if (std::abs(across.x * down.x + across.y * down.y) > 1e-6 * width * height) {
    drawSkewed(target_, texture, area, toPixels, byte(255 * alpha));
    return;
  }
  SDL_SetTextureAlphaMod(texture, byte(255 * alpha));
  // A mirrored picture is drawn flipped, then turned.
  const bool mirrored = across.x * down.y - across.y * down.x < 0;
  // A negative cross product means the axes have swapped hands. For a left-right mirror `across`
  // is (-w, 0), so reversing it gives a turn of 0 and the flip does the rest; an upside-down
  // picture becomes the same flip plus half a turn.
  const Vec2 along = mirrored ? Vec2{-across.x, -across.y} : across;
  const double degrees = std::atan2(along.y, along.x) * 180 / M_PI;
  const Vec2 centre = toPixels.apply(area.center());
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  // Texture and place match pixel for pixel here, so the corner is rounded to whole pixels and no
  // resampling blurs the picture: centre 100.3 and width 50 put the left edge at 75.
  if (!mirrored && std::abs(degrees) < 1e-6 && std::abs(width - textureWidth) < 0.01 &&
      std::abs(height - textureHeight) < 0.01) {
    const SDL_Rect place{static_cast<int>(std::lround(centre.x - width / 2)),
                         static_cast<int>(std::lround(centre.y - height / 2)), textureWidth,
                         textureHeight};
    SDL_RenderCopy(target_, texture, nullptr, &place);
    return;
  }
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  Rect place{{centre.x - width / 2, centre.y - height / 2}, {width, height}};
  SDL_Rect source{0, 0, textureWidth, textureHeight};
  // Clipping assumes an upright rectangle, so a turned picture goes to SDL whole.
  if (std::abs(degrees) < 1e-6 && !clipToOutput(place, source, mirrored)) return;
  const SDL_FRect at{static_cast<float>(place.origin.x), static_cast<float>(place.origin.y),
                     static_cast<float>(place.size.width), static_cast<float>(place.size.height)};
  // The null centre makes SDL turn about the middle of `at`, matching how `place` was built. Its
  // degrees run clockwise, as the angle above does with y pointing down.
  SDL_RenderCopyExF(target_, texture, &source, &at, degrees, nullptr, flip);
}

// Cuts `place` to the frame plus a pixel on each side and `source` to the matching part, or gives
// false when nothing is left. A 200-pixel picture placed from -100 to 300 has 0.5 source pixels
// per frame pixel: the left edge moves to -1, 99 pixels are cut, and the source starts at 49 and
// is 151 wide.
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
  // The part of the picture under what is left, at least a pixel of it.
  const double perX = source.w / place.size.width, perY = source.h / place.size.height;
  // A mirrored picture shows its left columns on the right, so what is cut on the screen's right
  // is skipped at the source's left.
  const double fromLeft = mirrored ? place.maxX() - right : left - place.minX();
  // Stopping at the last column leaves at least one to the right of x, which keeps the bounds
  // valid in the clamp of w.
  const int x = std::clamp(static_cast<int>(fromLeft * perX), 0, source.w - 1);
  const int y = std::clamp(static_cast<int>((top - place.minY()) * perY), 0, source.h - 1);
  const int w = std::clamp(static_cast<int>(std::lround((right - left) * perX)), 1, source.w - x);
  const int h = std::clamp(static_cast<int>(std::lround((bottom - top) * perY)), 1, source.h - y);
  source = {x, y, w, h};
  place = {{left, top}, {right - left, bottom - top}};
  return true;
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Size size = sprite.contentSize();
  // Nothing of it would show: its picture is neither decoded nor made into a texture.
  if (size.width <= 0 || size.height <= 0 || !onOutput(sprite, toPixels)) return;
  // The placeholder stands in whenever no texture could be had.
  if (SDL_Texture* texture = picture(sprite.picture()))
    drawTexture(texture, {{0, 0}, size}, toPixels, alpha);
  else
    drawPlaceholder(sprite, toPixels, alpha);
}

void Renderer::drawPlaceholder(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Size size = sprite.contentSize();
  const Colour fill = sprite.placeholderColour();
  drawTexture(placeholder(size, fill), {{0, 0}, size}, toPixels, alpha);
  // Weighted brightness picks the ink: green at 255 gives 150 and takes black, red at 255 gives 77
  // and takes white.
  const double luminance = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
  const Picture& text = label(sprite.name(), luminance > 140);
  if (text.texture == nullptr || text.width == 0 || text.height == 0) return;
  // The name, shrunk to fit the block and never enlarged; too small to read is left out.
  const double fit =
      std::min({1.0, 0.9 * size.width / text.width, 0.9 * size.height / text.height});
  // A label 162 wide and 20 high on a block 90 wide and 60 high gets the factor 0.5 and is drawn
  // 81 by 10.
  const double w = text.width * fit, h = text.height * fit;
  if (h < 4) return;
  drawTexture(text.texture, {{(size.width - w) / 2, (size.height - h) / 2}, {w, h}}, toPixels,
              alpha * fill.a / 255.0);
}

// The scale is the square root of the area factor, so an uneven stretch of 2 by 8 enlarges dots by
// 4. Only the centres follow the full transform; the dots stay upright and round.
void Renderer::drawParticles(const Emitter& emitter, const Affine& toPixels, double alpha) {
  // Every particle a soft round dot, two triangles of the dot texture, all in one call.
  const double scale = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
  const std::vector<Particle> particles = emitter.particles();
  if (particles.empty()) return;
  // Clearing keeps the storage, so later frames reuse it.
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles) {
    const Vec2 centre = toPixels.apply(p.position);
    const auto half = static_cast<float>(p.size * scale / 2);
    const auto x = static_cast<float>(centre.x), y = static_cast<float>(centre.y);
    const SDL_Color colour{p.colour.r, p.colour.g, p.colour.b, byte(p.colour.a * alpha)};
    // Each particle adds four vertices, so its indices count from where its own start: the second
    // uses 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({{x - half, y - half}, colour, {0, 0}});
    vertices_.push_back({{x + half, y - half}, colour, {1, 0}});
    vertices_.push_back({{x + half, y + half}, colour, {1, 1}});
    vertices_.push_back({{x - half, y + half}, colour, {0, 1}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  // Without the disc the same call still draws, as plain coloured squares.
  SDL_Texture* disc = dot();
  if (disc != nullptr) SDL_SetTextureAlphaMod(disc, 255);
  SDL_RenderGeometry(target_, disc, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
