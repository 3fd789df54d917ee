// Draws the stage through an SDL renderer: the scenes' node trees in drawing order with their
// transforms, opacity and visibility, and the fade between scenes through black.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Geometry.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Node;
class Screen;
class Sprite;
class Emitter;
class Stage;
class Textures;
struct Colour;

class Renderer {
 public:
  // Draws through `target` (kept by the caller), whose output is the screen's frame size.
  Renderer(SDL_Renderer* target, Textures& textures, const Screen& screen);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to black, then draws the running scene, or during a change the scene that the
  // fade shows at this moment.
  void drawStage(const Stage& stage);
  void drawTree(Node& root);

 private:
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  void drawSprite(const Sprite& sprite, const Affine& toPixels, double alpha);
  void drawPlaceholder(const Sprite& sprite, const Affine& toPixels, double alpha);
  void drawLabel(const std::string& text, Size box, const Affine& toPixels, Colour colour,
                 double alpha);
  void drawParticles(const Emitter& emitter, const Affine& toPixels, double alpha);
  void shade(double alpha);  // black over the whole frame
  SDL_Texture* texture(const std::string& file);
  const Label* label(const std::string& text);
  void dropTextures();

  SDL_Renderer* target_;
  Textures& textures_;
  const Screen& screen_;
  TTF_Font* font_ = nullptr;
  bool fontOpened_ = false;
  std::uint64_t generation_ = 0;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<std::string, Label> labels_;
};

}  // namespace engine
