// Stage drawing with SDL's renderer: every shape is triangles, so any transform draws exactly.
#include "engine/Renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/DrawOrder.hpp"
#include "engine/Emitter.hpp"
#include "engine/Log.hpp"
#include "engine/Screen.hpp"
#include "engine/Sprite.hpp"
#include "engine/Stage.hpp"
#include "engine/Textures.hpp"

namespace engine {

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabelPoints = 14;
constexpr double kCornerPoints = 10;  // placeholder corner radius, at most
constexpr int kCornerSteps = 4;       // segments in each rounded corner

SDL_Color withAlpha(Colour c, double alpha) {
  return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)))};
}

// A convex shape as a triangle fan around its first point.
void fillFan(SDL_Renderer* target, const std::vector<Vec2>& points, const Affine& toPixels,
             SDL_Color colour) {
  std::vector<SDL_Vertex> vertices;
  for (const Vec2& p : points) {
    const Vec2 q = toPixels.apply(p);
    vertices.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, colour, {0, 0}});
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(target, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// A picture over the rectangle `box` of node space; pictures run top-down, nodes bottom-up.
void fillPicture(SDL_Renderer* target, SDL_Texture* texture, const Rect& box,
                 const Affine& toPixels, SDL_Color colour) {
  const Vec2 corners[4] = {{box.minX(), box.minY()},
                           {box.maxX(), box.minY()},
                           {box.maxX(), box.maxY()},
                           {box.minX(), box.maxY()}};
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 q = toPixels.apply(corners[i]);
    vertices[i] = {{static_cast<float>(q.x), static_cast<float>(q.y)}, colour, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(target, texture, vertices, 4, indices, 6);
}

std::vector<Vec2> roundedRectangle(Size size) {
  const double r = std::min({kCornerPoints, size.width / 2, size.height / 2});
  const Vec2 centres[4] = {
      {size.width - r, r}, {size.width - r, size.height - r}, {r, size.height - r}, {r, r}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    for (int s = 0; s <= kCornerSteps; ++s) {
      const double angle = (corner - 1 + static_cast<double>(s) / kCornerSteps) * M_PI / 2;
      points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
  }
  return points;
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

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Textures& textures, const Screen& screen)
    : target_(target), textures_(textures), screen_(screen), generation_(textures.generation()) {
  if (TTF_Init() == 0) {
    fontOpened_ = true;
    font_ = TTF_OpenFont(kLabelFont, kLabelPoints);
  }
  if (font_ == nullptr)
    logFormat("renderer: cannot open the font %s; placeholders go unlabelled", kLabelFont);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  dropTextures();
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (fontOpened_) TTF_Quit();
}

void Renderer::dropTextures() {
  for (auto& [file, texture] : pictures_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [text, l] : labels_)
    if (l.texture != nullptr) SDL_DestroyTexture(l.texture);
  pictures_.clear();
  labels_.clear();
}

SDL_Texture* Renderer::texture(const std::string& file) {
  if (const auto it = pictures_.find(file); it != pictures_.end()) return it->second;
  SDL_Texture* made = nullptr;
  if (SDL_Surface* surface = textures_.picture(file)) {
    made = SDL_CreateTextureFromSurface(target_, surface);
    if (made != nullptr) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  }
  pictures_[file] = made;
  return made;
}

const Renderer::Label* Renderer::label(const std::string& text) {
  if (font_ == nullptr || text.empty()) return nullptr;
  if (const auto it = labels_.find(text); it != labels_.end()) return &it->second;
  Label made;
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255})) {
    made.texture = SDL_CreateTextureFromSurface(target_, surface);
    made.width = surface->w;
    made.height = surface->h;
    SDL_FreeSurface(surface);
  }
  return &(labels_[text] = made);
}

void Renderer::drawStage(const Stage& stage) {
  if (textures_.generation() != generation_) {
    dropTextures();
    generation_ = textures_.generation();
  }
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  const double fade = stage.fadeProgress();
  if (stage.inTransition() && fade < 0.5) {
    if (Scene* outgoing = stage.outgoingScene()) drawTree(*outgoing);
    shade(fade * 2);
  } else if (Scene* running = stage.runningScene()) {
    drawTree(*running);
    if (stage.inTransition()) shade((1 - fade) * 2);
  }
}

void Renderer::shade(double alpha) {
  SDL_SetRenderDrawColor(target_, 0, 0, 0, static_cast<Uint8>(std::lround(255 * alpha)));
  SDL_RenderFillRect(target_, nullptr);
}

void Renderer::drawTree(Node& root) {
  // Design points (origin bottom left) to frame pixels (origin top left).
  const Affine toFrame{screen_.scaleX(), 0, 0, -screen_.scaleY(), 0, screen_.frameSize().height};
  for (Node* node : drawOrder(root)) {
    const double alpha = effectiveAlpha(*node);
    if (alpha <= 0) continue;
    const Affine toPixels = toFrame * node->nodeToWorld();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
      drawSprite(*sprite, toPixels, alpha);
    else if (const auto* emitter = dynamic_cast<const Emitter*>(node))
      drawParticles(*emitter, toPixels, alpha);
  }
}

void Renderer::drawSprite(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Size size = sprite.contentSize();
  if (size.width <= 0 || size.height <= 0) return;
  if (SDL_Texture* picture = texture(sprite.picture()))
    fillPicture(target_, picture, {{0, 0}, size}, toPixels, withAlpha({255, 255, 255, 255}, alpha));
  else
    drawPlaceholder(sprite, toPixels, alpha);
}

void Renderer::drawPlaceholder(const Sprite& sprite, const Affine& toPixels, double alpha) {
  const Colour fill = sprite.placeholderColour();
  fillFan(target_, roundedRectangle(sprite.contentSize()), toPixels, withAlpha(fill, alpha));
  const double luminance = 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b;
  const Colour ink = luminance > 140 ? Colour{0, 0, 0, 255} : Colour{255, 255, 255, 255};
  drawLabel(sprite.name(), sprite.contentSize(), toPixels, ink, alpha * fill.a / 255.0);
}

void Renderer::drawLabel(const std::string& text, Size box, const Affine& toPixels, Colour colour,
                         double alpha) {
  const Label* l = label(text);
  if (l == nullptr || l->texture == nullptr || l->width == 0 || l->height == 0) return;
  // Shrunk to fit the box, never enlarged; too small to read is left out.
  const double fit = std::min({1.0, 0.9 * box.width / l->width, 0.9 * box.height / l->height});
  const double w = l->width * fit, h = l->height * fit;
  if (h < 4) return;
  const Rect area{{(box.width - w) / 2, (box.height - h) / 2}, {w, h}};
  fillPicture(target_, l->texture, area, toPixels, withAlpha(colour, alpha));
}

void Renderer::drawParticles(const Emitter& emitter, const Affine& toPixels, double alpha) {
  const double scale = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
  constexpr int kSides = 8;
  for (const Particle& dot : emitter.particles()) {
    const Vec2 centre = toPixels.apply(dot.position);
    const double radius = dot.size / 2 * scale;
    if (radius <= 0) continue;
    std::vector<Vec2> points;
    for (int i = 0; i < kSides; ++i) {
      const double angle = 2 * M_PI * i / kSides;
      points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    fillFan(target_, points, Affine{}, withAlpha(dot.colour, alpha));
  }
}

}  // namespace engine
