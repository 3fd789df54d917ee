// An off-screen picture of the screen's frame size, drawn in software: headless runs, screen
// captures and screenshots draw the stage into it and write it as PNG.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/media/Renderer.hpp"

struct SDL_Surface;

namespace engine {

class Canvas {
 public:
  // A canvas drawn once (a photo) keeps no picture's texture past its drawing; one drawn over
  // and over keeps them until the pictures are purged.
  enum class Use { Repeated, Once };

  Canvas(Textures& textures, const Screen& screen, Use use = Use::Repeated);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // False when the software renderer could not be made (out of memory); nothing draws then.
  bool ready() const { return renderer_ != nullptr; }
  // Whether the canvas is the size of the screen's frame as it is now.
  bool fitsFrame(const Screen& screen) const;
  void drawStage(const Stage& stage);
  // After a frame's drawing, when the canvas draws every frame: see Renderer::prepareAhead.
  void prepareAhead();
  SDL_Surface* surface() const { return surface_; }
  // Hands the last drawing over to the caller, who frees it; the canvas draws no more.
  SDL_Surface* takeSurface();
  // The last drawing; false, with no file left behind, when it cannot be written.
  bool writePng(const std::filesystem::path& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Writes beside the path first, as the path + kPartialSuffix, and renames, so that a reader
// never sees half a file; false, with no file left behind and the old one untouched, when any
// step fails.
inline constexpr const char* kPartialSuffix = ".part";
bool writePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace engine
