// What a drawer holds from one scene to the next: once a fade shows the incoming scene, the
// pictures only the outgoing one drew are out of use, go as soon as the cache needs their room,
// and their textures go with them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/media/Canvas.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

constexpr int kSide = 16;
// The bytes a picture is held in: the frame is at half the design's scale, so each is drawn at
// half its size and held halved.
constexpr std::size_t kPictureBytes = (kSide / 2) * (kSide / 2) * 4;

void writeSquare(const std::filesystem::path& path, Uint8 red) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, red, 0, 0, 255));
  ASSERT_TRUE(writePng(picture, path));
  SDL_FreeSurface(picture);
}

Uint8 redAt(SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return r;
}

Ref<Sprite> spriteAt(const std::string& file, Vec2 position) {
  Ref<Sprite> sprite = Sprite::create(file);
  sprite->setPosition(position);
  return sprite;
}

// A budget of two pictures. The outgoing scene shows "out" and "both", the incoming one "both"
// and "in", which it decodes once the fade shows it: "out", the least recently drawn picture not
// in use, makes the room. Shown again later, it is decoded anew, not drawn from a texture kept
// past its picture.
TEST(ScenePictures, TheOutgoingScenesOwnPicturesGoOnceTheIncomingOneNeedsTheirRoom) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeSquare(assets / "out.png", 200);
  writeSquare(assets / "both.png", 100);
  writeSquare(assets / "in.png", 50);
  for (const bool keepPixels : {true, false}) {
    SCOPED_TRACE(keepPixels ? "keeping pixels" : "letting pixels go");
    TestEngine engine{
        [&] {
          TestEngine::Options options;
          options.assets = assets;
          options.frame = {480, 320};
          return options;
        }(),
        {.budgetBytes = 2 * kPictureBytes, .decodeThreads = 0, .keepPixels = keepPixels}};
    Textures& textures = engine->textures();
    Ref<Layer> outgoing = Layer::create();
    outgoing->addChild(spriteAt("out.png", {100, 100}));
    outgoing->addChild(spriteAt("both.png", {300, 100}));
    engine->stage().runFirst(Scene::holding(outgoing));
    Canvas canvas(textures, engine->screen());
    for (int frame = 0; frame < 3; ++frame) {
      engine->stage().advanceFrame();
      canvas.drawStage(engine->stage());
    }
    Ref<Layer> incoming = Layer::create();
    incoming->addChild(spriteAt("both.png", {300, 100}));
    incoming->addChild(spriteAt("in.png", {500, 100}));
    textures.purge();
    engine->stage().replace(Scene::holding(incoming));
    const std::uint64_t outDecode = textures.decodeNumber("out.png");
    ASSERT_NE(outDecode, 0u);  // kept across the purge, drawn through the fade's first half
    while (engine->stage().inTransition()) {
      engine->stage().advanceFrame();
      canvas.drawStage(engine->stage());
    }
    EXPECT_EQ(textures.decodeNumber("out.png"), 0u);
    EXPECT_NE(textures.decodeNumber("both.png"), 0u);
    EXPECT_NE(textures.decodeNumber("in.png"), 0u);
    EXPECT_EQ(textures.decodedBytes(), 2 * kPictureBytes);

    incoming->addChild(spriteAt("out.png", {700, 100}));
    canvas.drawStage(engine->stage());
    EXPECT_GT(textures.decodeNumber("out.png"), outDecode);
    EXPECT_EQ(redAt(canvas.surface(), 350, 270), 200);  // design (700, 100) at half scale
  }
  std::filesystem::remove_all(assets);
}

}  // namespace
