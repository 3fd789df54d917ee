// A renderer that keeps the textures of pictures let go of fills one again with a later picture
// of the same size: what shows is that picture alone, its clear texels clear, whether it is made
// as it is first drawn or ahead of it, band by band.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/media/Canvas.hpp"
#include "engine/media/Renderer.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/PixelAt.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::TestEngine;

namespace {

// A square picture whose left half is `left` (alpha 0: clear) and right half `right`.
void writeHalves(const std::filesystem::path& path, int side, SDL_Color left, SDL_Color right) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect half{0, 0, side / 2, side};
  SDL_FillRect(picture, &half, SDL_MapRGBA(picture->format, left.r, left.g, left.b, left.a));
  half.x = side / 2;
  SDL_FillRect(picture, &half, SDL_MapRGBA(picture->format, right.r, right.g, right.b, right.a));
  ASSERT_TRUE(writePng(picture, path));
  SDL_FreeSurface(picture);
}

constexpr Rgb kBlack{0, 0, 0}, kBlue{0, 0, 255};

TEST(TexturePool, APictureInAKeptTextureShowsItsOwnPixelsAlone) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  // The first picture opaque red and green, the second clear on the left, blue on the right.
  for (const int side : {40, 41, 1100}) {
    const std::string suffix = std::to_string(side) + ".png";
    writeHalves(assets / ("first" + suffix), side, {255, 0, 0, 255}, {0, 255, 0, 255});
    writeHalves(assets / ("second" + suffix), side, {0, 0, 0, 0}, {0, 0, 255, 255});
  }
  const struct {
    const char* what;
    int firstSide, secondSide;
    std::size_t kept;  // bytes of textures kept
    bool ahead;        // the second off the output for frames before it shows
  } cases[] = {
      {"made as first drawn", 40, 40, 1 << 20, false},
      {"made ahead", 40, 40, 1 << 20, true},
      {"made ahead over frames", 1100, 1100, 32 << 20, true},
      {"of another size", 40, 41, 1 << 20, false},
      {"none kept", 40, 40, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine::Options options;
    options.assets = assets;
    options.frame = {480, 320};
    TestEngine engine{options};
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(output);
    ASSERT_NE(target, nullptr);
    {
      Renderer renderer(target, engine->textures(), engine->screen());
      renderer.keepTexturesLetGo(c.kept);
      Ref<Layer> layer = Layer::create();
      // 40 points on the design space, 20 pixels at the output's centre.
      Ref<Sprite> sprite = Sprite::create("first" + std::to_string(c.firstSide) + ".png");
      sprite->setPosition({480, 320});
      sprite->setScale(40.0 / c.firstSide);
      layer->addChild(sprite);
      engine->stage().runFirst(Scene::holding(layer));
      for (int frame = 0; frame < 2; ++frame) {
        renderer.drawStage(engine->stage());
        renderer.prepareAhead();
      }
      // The first picture's texture goes at the next frame, with the forgotten picture.
      engine->textures().forget("first" + std::to_string(c.firstSide) + ".png");
      const std::string second = "second" + std::to_string(c.secondSide) + ".png";
      sprite->setTexture(second);
      sprite->setScale(40.0 / c.secondSide);
      if (c.ahead) {
        // Decoded first, so that the frames ahead need not wait for a worker.
        ASSERT_NE(engine->textures().picture(second), nullptr);
        sprite->setPosition({-3000, 320});
        for (int frame = 0; frame < 8; ++frame) {
          renderer.drawStage(engine->stage());
          renderer.prepareAhead();
        }
        sprite->setPosition({480, 320});
      }
      renderer.drawStage(engine->stage());
      EXPECT_EQ(rgbAt(output, 234, 160), kBlack);
      EXPECT_EQ(rgbAt(output, 246, 160), kBlue);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(output);
  }
  std::filesystem::remove_all(assets);
}

TEST(TexturePool, APurgeThatKeepsNoPictureKeepsNoTextureEither) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeHalves(assets / "first.png", 40, {255, 0, 0, 255}, {0, 255, 0, 255});
  for (const bool everything : {false, true}) {
    SCOPED_TRACE(everything ? "the memory wanted back" : "the picture forgotten");
    TestEngine::Options options;
    options.assets = assets;
    TestEngine engine{options};
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(output);
    ASSERT_NE(target, nullptr);
    auto renderer = std::make_unique<Renderer>(target, engine->textures(), engine->screen());
    renderer->keepTexturesLetGo(1 << 20);
    Ref<Layer> layer = Layer::create();
    Ref<Sprite> sprite = Sprite::create("first.png");
    sprite->setPosition({480, 320});
    layer->addChild(sprite);
    engine->stage().runFirst(Scene::holding(layer));
    renderer->drawStage(engine->stage());
    sprite->removeFromParent();
    if (everything)
      engine->textures().purge(Textures::Keep::Nothing);
    else
      engine->textures().forget("first.png");
    renderer->drawStage(engine->stage());
    EXPECT_EQ(renderer->texturesKeptBytes(), everything ? 0u : 40u * 40 * 4);
    renderer.reset();
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(output);
  }
  std::filesystem::remove_all(assets);
}

}  // namespace
