// A canvas that draws every frame makes the textures of sprites that do not show yet (off the
// output, hidden, clear) ahead of their first drawn frame. Seen through the decoded pixels: they
// are changed after the frames ahead, so a texture made ahead still shows the old ones, and one
// made as the sprite is first drawn shows the new ones.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

// A picture whose top half is red and bottom half green.
void writeHalves(const std::filesystem::path& path, int side) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect half{0, 0, side, side / 2};
  SDL_FillRect(picture, &half, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
  half.y = side / 2;
  SDL_FillRect(picture, &half, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
  ASSERT_TRUE(writePng(picture, path));
  SDL_FreeSurface(picture);
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// The engine these tests draw with: its assets in `assets`, a 480 x 320 output (half the design).
TestEngine::Options halfSizeOutput(const std::filesystem::path& assets) {
  TestEngine::Options options;
  options.assets = assets;
  options.frame = {480, 320};
  return options;
}

// The 10 x 10 pixel sprite at the output's centre shows the picture's red and green halves, or
// (a texture made from its decoded pixels once the test painted them) blue.
void expectHalvesShown(SDL_Surface* output, bool halves, const char* what) {
  EXPECT_EQ(rgbAt(output, 240, 157), halves ? kRed : kBlue) << what;
  EXPECT_EQ(rgbAt(output, 240, 163), halves ? kGreen : kBlue) << what;
}

struct Case {
  const char* what;
  int side;  // of the picture, in pixels (points too)
  Canvas::Use use;
  std::function<void(Sprite&)> before;  // how the sprite does not show
  bool leavesForAFrame;                 // taken out of the tree for a frame before it shows
  bool madeAhead;
};

TEST(TexturesAhead, ASpriteThatComesToShowFindsItsTextureMadeBeforeItsFirstDrawnFrame) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeHalves(assets / "small.png", 40);
  // 4.8 MB: more than a frame's share, made over a few frames.
  writeHalves(assets / "large.png", 1100);
  const auto offTheOutput = [](Sprite& sprite) { sprite.setPosition({-3000, 320}); };
  const Case cases[] = {
      {"off the output", 40, Canvas::Use::Repeated, offTheOutput, false, true},
      {"hidden", 40, Canvas::Use::Repeated, [](Sprite& s) { s.setVisible(false); }, false, true},
      {"clear", 40, Canvas::Use::Repeated, [](Sprite& s) { s.setOpacity(0); }, false, true},
      {"larger than a frame's share", 1100, Canvas::Use::Repeated, offTheOutput, false, true},
      {"on a canvas drawn once", 40, Canvas::Use::Once, offTheOutput, false, false},
      {"out of the tree for a frame", 40, Canvas::Use::Repeated, offTheOutput, true, false},
  };
  for (const Case& c : cases) {
    TestEngine engine{halfSizeOutput(assets)};
    const std::string file = c.side > 100 ? "large.png" : "small.png";
    Ref<Layer> layer = Layer::create();
    Ref<Sprite> sprite = Sprite::create(file);
    sprite->setPosition({480, 320});
    sprite->setScale(20.0 / c.side);  // 20 points on the design space: 10 pixels
    layer->addChild(sprite);
    c.before(*sprite);
    engine->stage().runFirst(Scene::holding(layer));
    // Decoded before any frame, so that the frames ahead need not wait for a worker.
    SDL_Surface* decoded = engine->textures().picture(file);
    ASSERT_NE(decoded, nullptr);
    Canvas canvas(engine->textures(), engine->screen(), c.use);
    for (int frame = 0; frame < 4; ++frame) {
      canvas.drawStage(engine->stage());
      canvas.prepareAhead();
    }
    if (c.leavesForAFrame) {
      sprite->removeFromParent();
      canvas.drawStage(engine->stage());
      canvas.prepareAhead();
      layer->addChild(sprite);
    }
    SDL_FillRect(decoded, nullptr, SDL_MapRGBA(decoded->format, 0, 0, 255, 255));
    sprite->setPosition({480, 320});
    sprite->setVisible(true);
    sprite->setOpacity(255);
    canvas.drawStage(engine->stage());
    expectHalvesShown(canvas.surface(), c.madeAhead, c.what);
  }
  std::filesystem::remove_all(assets);
}

// A sprite coming in from off the output (a popup) has its texture made before those of hidden
// sprites, which may show at any tap: here seven hidden pictures fill the bytes made ahead.
TEST(TexturesAhead, ASpriteComingNearerIsMadeBeforeTheHiddenOnes) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeHalves(assets / "coming.png", 40);
  constexpr int kHidden = 7;  // 4.8 MB each: more than the 32 MB made ahead
  for (int i = 0; i < kHidden; ++i)
    writeHalves(assets / ("hidden" + std::to_string(i) + ".png"), 1100);
  const struct {
    const char* what;
    double step;  // nearer each frame, in points
    bool madeAhead;
  } cases[] = {
      {"coming nearer", 100, true},
      {"staying off the output", 0, false},
  };
  for (const auto& c : cases) {
    TestEngine engine{halfSizeOutput(assets)};
    Ref<Layer> layer = Layer::create();
    for (int i = 0; i < kHidden; ++i) {
      const std::string file = "hidden" + std::to_string(i) + ".png";
      Ref<Sprite> hidden = Sprite::create(file);
      hidden->setScale(20.0 / 1100);
      hidden->setPosition({480, 320});
      hidden->setVisible(false);
      layer->addChild(hidden);
      ASSERT_NE(engine->textures().picture(file), nullptr);
    }
    Ref<Sprite> coming = Sprite::create("coming.png");
    coming->setScale(20.0 / 40);
    coming->setPosition({-3000, 320});
    layer->addChild(coming);
    SDL_Surface* decoded = engine->textures().picture("coming.png");
    ASSERT_NE(decoded, nullptr);
    engine->stage().runFirst(Scene::holding(layer));
    Canvas canvas(engine->textures(), engine->screen());
    for (int frame = 0; frame < 10; ++frame) {
      canvas.drawStage(engine->stage());
      canvas.prepareAhead();
      coming->setPosition(coming->position() + Vec2{c.step, 0});
    }
    SDL_FillRect(decoded, nullptr, SDL_MapRGBA(decoded->format, 0, 0, 255, 255));
    coming->setPosition({480, 320});
    canvas.drawStage(engine->stage());
    expectHalvesShown(canvas.surface(), c.madeAhead, c.what);
  }
  std::filesystem::remove_all(assets);
}

// A layout the stage expects: its pictures are made while the running scene shows, so that the
// scene that then shows them finds their textures made; a scene change forgets it.
TEST(TexturesAhead, TheExpectedLayoutsPicturesAreMadeBeforeAnySpriteShowsThem) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeHalves(assets / "small.png", 40);
  std::ofstream(assets / "next.csb") << R"({"root": {"children": [{"kind": "layout", )"
                                        R"("file": "inner.csb"}]}})";
  std::ofstream(assets / "inner.csb") << R"({"root": {"kind": "sprite", "picture": "small.png"}})";
  const struct {
    const char* what;
    bool expected;
    bool forgotten;  // by a scene change before the frames ahead
    bool madeAhead;
  } cases[] = {
      {"expected", true, false, true},
      {"not expected", false, false, false},
      {"forgotten at a scene change", true, true, false},
  };
  for (const auto& c : cases) {
    TestEngine engine{halfSizeOutput(assets)};
    Ref<Layer> layer = Layer::create();
    engine->stage().runFirst(Scene::holding(Layer::create()));
    if (c.expected) engine->stage().expectLayout("next.csb");
    engine->stage().replace(Scene::holding(layer));
    if (c.expected && !c.forgotten) engine->stage().expectLayout("next.csb");
    while (engine->stage().inTransition()) engine->stage().advanceFrame();
    SDL_Surface* decoded = engine->textures().picture("small.png");
    ASSERT_NE(decoded, nullptr);
    Canvas canvas(engine->textures(), engine->screen());
    for (int frame = 0; frame < 4; ++frame) {
      canvas.drawStage(engine->stage());
      canvas.prepareAhead();
    }
    SDL_FillRect(decoded, nullptr, SDL_MapRGBA(decoded->format, 0, 0, 255, 255));
    Ref<Sprite> sprite = Sprite::create("small.png");
    sprite->setPosition({480, 320});
    sprite->setScale(0.5);  // 20 points on the design space: 10 pixels
    layer->addChild(sprite);
    canvas.drawStage(engine->stage());
    expectHalvesShown(canvas.surface(), c.madeAhead, c.what);
  }
  std::filesystem::remove_all(assets);
}

// A texture made ahead for a picture of a size to come (a photo being written) is filled with that
// picture when it first shows; a picture of another size is made as ever. One made at once is
// kept across the changes of the pictures until a picture takes it.
TEST(TexturesAhead, APictureOfTheExpectedSizeShowsItsOwnPixels) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  writeHalves(assets / "small.png", 40);
  const struct {
    const char* what;
    int width, height;  // expected
    bool now;           // made at once, then two changes of the pictures
  } cases[] = {
      {"of the expected size", 40, 40, false},
      {"of another size", 40, 41, false},
      {"none expected", 0, 0, false},
      {"made at once, of the expected size", 40, 40, true},
      {"made at once, of another size", 40, 41, true},
  };
  for (const auto& c : cases) {
    TestEngine engine{halfSizeOutput(assets)};
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(output);
    ASSERT_NE(target, nullptr);
    {
      Renderer renderer(target, engine->textures(), engine->screen());
      Ref<Layer> layer = Layer::create();
      engine->stage().runFirst(Scene::holding(layer));
      if (c.width > 0 && !c.now) renderer.expectPicture(c.width, c.height);
      if (c.now) renderer.makeSpareNow(c.width, c.height);
      for (int frame = 0; frame < 2; ++frame) {
        if (c.now) engine->textures().purge();
        renderer.drawStage(engine->stage());
        renderer.prepareAhead();
      }
      Ref<Sprite> sprite = Sprite::create("small.png");
      sprite->setPosition({480, 320});
      sprite->setScale(0.5);  // 20 points on the design space: 10 pixels
      layer->addChild(sprite);
      renderer.drawStage(engine->stage());
      expectHalvesShown(output, true, c.what);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(output);
  }
  std::filesystem::remove_all(assets);
}

// The desktop window's cache lets a picture's pixels go once its texture is made. Two large
// pictures off the output, decoded before the first frame: the work ahead takes one while the
// other's texture is still being filled, and each is made from that one decode, band by band,
// its pixels going only once its texture is whole; shown, they are not decoded again.
TEST(TexturesAhead, WithoutKeepingPixelsEachTextureAheadIsMadeFromItsOneDecode) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  const std::vector<std::string> files = {"first.png", "second.png"};
  for (const std::string& file : files) writeHalves(assets / file, 1100);  // 4.8 MB each
  {
    TestEngine engine{halfSizeOutput(assets), {.keepPixels = false}};
    Ref<Layer> layer = Layer::create();
    std::vector<Ref<Sprite>> sprites;
    std::vector<std::uint64_t> decodes;
    for (const std::string& file : files) {
      Ref<Sprite> sprite = Sprite::create(file);
      sprite->setScale(20.0 / 1100);
      sprite->setPosition({-3000, 320});
      layer->addChild(sprite);
      sprites.push_back(sprite);
      ASSERT_NE(engine->textures().picture(file), nullptr);
      decodes.push_back(engine->textures().decodeNumber(file));
    }
    engine->stage().runFirst(Scene::holding(layer));
    Canvas canvas(engine->textures(), engine->screen());
    bool bandsHeld = false;  // a texture half filled, its pixels still held
    for (int frame = 0; frame < 8; ++frame) {
      canvas.drawStage(engine->stage());
      canvas.prepareAhead();
      bandsHeld = bandsHeld || engine->textures().holdsPixelsOf(files[0]) !=
                                   engine->textures().holdsPixelsOf(files[1]);
    }
    EXPECT_TRUE(bandsHeld);
    for (std::size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i]);
      EXPECT_FALSE(engine->textures().holdsPixelsOf(files[i]));
      EXPECT_EQ(engine->textures().decodeNumber(files[i]), decodes[i]);
      sprites[i]->setPosition({480, 320});
      canvas.drawStage(engine->stage());
      EXPECT_EQ(engine->textures().decodeNumber(files[i]), decodes[i]);
      expectHalvesShown(canvas.surface(), true, files[i].c_str());
      sprites[i]->setPosition({-3000, 320});
    }
  }
  std::filesystem::remove_all(assets);
}

}  // namespace
