// Pictures that every sprite drawing them shows at half their size or less are decoded halved:
// the halving itself, what the cache gives for each detail asked, and the renderer's choice of
// detail, seen through the cache and the canvas's pixels.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/basics/Files.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/media/PictureFile.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

SDL_Color colourAt(SDL_Surface* surface, int x, int y) {
  const Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch + x * 4);
  SDL_Color c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Smooth ramps across and down, an opaque block on even texels and a half-clear band: what a
// game picture has, with no detail finer than two texels.
void writeArt(const std::filesystem::path& path, int width, int height) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool block = x >= width / 4 && x < width / 2 && y >= 2 && y < height / 2;
      const bool clear = y >= height - height / 4;
      const auto r = static_cast<Uint8>(block ? 20 : 255 * x / width);
      const auto g = static_cast<Uint8>(block ? 200 : 255 * y / height);
      const auto a = static_cast<Uint8>(clear ? 128 : 255);
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch +
                                 x * 4) = SDL_MapRGBA(picture->format, r, g, 90, a);
    }
  ASSERT_TRUE(writePng(picture, path));
  SDL_FreeSurface(picture);
}

// Texels that differ from one to the next in every channel, so that each halved pixel shows
// which four it averages.
void writeNoise(const std::filesystem::path& path, int width, int height) {
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch +
                                 x * 4) =
          SDL_MapRGBA(picture->format, static_cast<Uint8>(37 * x + 11 * y),
                      static_cast<Uint8>(200 - 13 * x * y % 190), static_cast<Uint8>(60 * y), 255);
  ASSERT_TRUE(writePng(picture, path));
  SDL_FreeSurface(picture);
}

struct Halved : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  void TearDown() override { std::filesystem::remove_all(assets); }
};

TEST_F(Halved, EachSideIsHalvedRoundedUpAndAnEvenSidedPictureAveragesItsTwoByTwos) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{8, 6}, Case{7, 5}, Case{1, 4}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    writeNoise(assets / "p.png", c.width, c.height);
    const DecodedPicture whole =
        decodePictureQuietly(SDL_RWFromFile((assets / "p.png").c_str(), "rb"), "p.png");
    const DecodedPicture half = decodePictureQuietly(
        SDL_RWFromFile((assets / "p.png").c_str(), "rb"), "p.png", PictureDetail::Half);
    ASSERT_TRUE(whole.picture && half.picture);
    EXPECT_EQ(half.size.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(half.size.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(half.picture->w, (c.width + 1) / 2);
    EXPECT_EQ(half.picture->h, (c.height + 1) / 2);
    EXPECT_EQ(half.picture->format->format, kPictureFormat);
    if (c.width % 2 != 0 || c.height % 2 != 0) continue;
    for (int y = 0; y < half.picture->h; ++y)
      for (int x = 0; x < half.picture->w; ++x) {
        int sum[3] = {0, 0, 0};
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const SDL_Color t = colourAt(whole.picture.get(), 2 * x + dx, 2 * y + dy);
          sum[0] += t.r;
          sum[1] += t.g;
          sum[2] += t.b;
        }
        const SDL_Color p = colourAt(half.picture.get(), x, y);
        EXPECT_NEAR(p.r, sum[0] / 4.0, 1) << x << "," << y;
        EXPECT_NEAR(p.g, sum[1] / 4.0, 1) << x << "," << y;
        EXPECT_NEAR(p.b, sum[2] / 4.0, 1) << x << "," << y;
      }
  }
}

// What the cache gives for each detail: a whole picture serves both, a halved one only half;
// its size stays the header's and its bytes are those held.
TEST_F(Halved, TheCacheServesHalfFromAWholePictureAndDecodesAgainForTheWhole) {
  writeArt(assets / "p.png", 40, 30);
  const Files files{assets, assets};
  for (const unsigned threads : {0u, 2u}) {
    SCOPED_TRACE(threads);
    Textures textures(files, {.decodeThreads = threads});
    textures.decodeAhead({{"p.png", PictureDetail::Half}});
    EXPECT_EQ(textures.decodingAhead("p.png", PictureDetail::Whole), false);
    SDL_Surface* half = textures.picture("p.png", PictureDetail::Half);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 20);
    EXPECT_TRUE(textures.holdsHalved("p.png"));
    EXPECT_EQ(textures.size("p.png"), (Size{40, 30}));
    EXPECT_EQ(textures.decodedBytes(), std::size_t{20} * 15 * 4);
    EXPECT_EQ(textures.pictureIfDecoded("p.png", PictureDetail::Whole), nullptr);

    SDL_Surface* whole = textures.picture("p.png", PictureDetail::Whole);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->w, 40);
    EXPECT_FALSE(textures.holdsHalved("p.png"));
    EXPECT_EQ(textures.decodedBytes(), std::size_t{40} * 30 * 4);
    const std::uint64_t decode = textures.decodeNumber("p.png");
    EXPECT_EQ(textures.picture("p.png", PictureDetail::Half), whole);
    textures.decodeAhead({{"p.png", PictureDetail::Half}});
    EXPECT_FALSE(textures.decodingAhead("p.png", PictureDetail::Half));
    EXPECT_EQ(textures.decodeNumber("p.png"), decode);
  }
}

// A halved picture being decoded ahead is given up for a whole one when the whole is wanted.
TEST_F(Halved, AHalvedDecodeAheadGivesWayToAWholeOne) {
  writeArt(assets / "p.png", 40, 30);
  const Files files{assets, assets};
  Textures textures(files, {.decodeThreads = 2});
  textures.decodeAhead({{"p.png", PictureDetail::Half}});
  textures.decodeAhead({{"p.png", PictureDetail::Whole}});
  EXPECT_TRUE(textures.decodingAhead("p.png", PictureDetail::Whole));
  SDL_Surface* whole = textures.picture("p.png", PictureDetail::Half);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->w, 40);
}

// A scene on a canvas: the sprites named, each at a design position and size.
struct Placed {
  std::string picture;
  Vec2 position;
  Size size;
};

struct Drawn {
  TestEngine engine;
  Ref<Layer> layer = Layer::create();
  Canvas canvas;

  Drawn(const std::filesystem::path& assets, Size frame)
      : engine(
            [&] {
              TestEngine::Options options;
              options.assets = assets;
              options.frame = frame;
              return options;
            }(),
            {.decodeThreads = 0}),
        canvas(engine->textures(), engine->screen()) {
    engine->stage().runFirst(Scene::holding(layer));
  }
  Ref<Sprite> add(const Placed& placed) {
    Ref<Sprite> sprite = Sprite::create(placed.picture);
    sprite->setPosition(placed.position);
    sprite->setContentSize(placed.size);
    layer->addChild(sprite);
    return sprite;
  }
  void frame() {
    engine->stage().advanceFrame();
    canvas.drawStage(engine->stage());
  }
  Textures& textures() { return engine->textures(); }
};

// Halved only where every sprite shows the picture at half its pixels or less, at the output's
// scale: a 120 x 80 picture.
TEST_F(Halved, APictureIsHalvedOnlyWhereEverySpriteShowsItAtHalfItsSizeOrLess) {
  writeArt(assets / "p.png", 120, 80);
  struct Case {
    const char* what;
    Size frame;
    std::vector<Size> sprites;
    bool halved;
  };
  const Case cases[] = {
      {"the design's scale, drawn at half", {960, 640}, {{60, 40}}, true},
      {"the design's scale, at its own size (a button)", {960, 640}, {{120, 80}}, false},
      {"a little more than half one way", {960, 640}, {{61, 40}}, false},
      {"half the design's scale, at its own size", {480, 320}, {{120, 80}}, true},
      {"1920 x 1080, drawn at half the design's size", {1920, 1080}, {{60, 40}}, false},
      {"a phone's 2400 x 1080", {2400, 1080}, {{60, 40}}, false},
      {"one sprite at half, one whole", {960, 640}, {{60, 40}, {120, 80}}, false},
      {"two sprites at half", {960, 640}, {{60, 40}, {30, 20}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drawn drawn(assets, c.frame);
    double x = 100;
    for (const Size size : c.sprites) {
      drawn.add({"p.png", {x, 200}, size});
      x += 200;
    }
    drawn.frame();
    EXPECT_EQ(drawn.textures().holdsHalved("p.png"), c.halved);
    EXPECT_EQ(drawn.textures().size("p.png"), (Size{120, 80}));
    // Decoded once, at the detail every sprite needs.
    EXPECT_EQ(drawn.textures().decodeNumber("p.png"), 1u);
  }
}

// Drawn at half its size, a halved picture shows what the whole one does, but for the
// averaging of its texels.
TEST_F(Halved, DrawnFromAHalvedPictureLooksAsDrawnFromTheWholeOne) {
  writeArt(assets / "p.png", 200, 160);
  const Placed placed{"p.png", {300, 300}, {100, 80}};
  // One engine at a time: each drawing is kept as a copy.
  const auto drawing = [&](bool holdWhole) {
    Drawn drawn(assets, {960, 640});
    drawn.add(placed);
    if (holdWhole) {
      EXPECT_NE(drawn.textures().picture("p.png"), nullptr);  // held whole, so drawn whole
    }
    drawn.frame();
    EXPECT_EQ(drawn.textures().holdsHalved("p.png"), !holdWhole);
    return PictureRef(SDL_DuplicateSurface(drawn.canvas.surface()));
  };
  const PictureRef fromHalf = drawing(false);
  const PictureRef fromWhole = drawing(true);
  ASSERT_TRUE(fromHalf && fromWhole);
  SDL_Surface* a = fromHalf.get();
  SDL_Surface* b = fromWhole.get();
  // The sprite covers design x 250-350, y 260-340: frame rows 300-380.
  int most = 0;
  double total = 0;
  for (int y = 298; y < 382; ++y)
    for (int x = 248; x < 352; ++x) {
      const SDL_Color p = colourAt(a, x, y), q = colourAt(b, x, y);
      for (const int d : {p.r - q.r, p.g - q.g, p.b - q.b}) {
        most = std::max(most, std::abs(d));
        total += std::abs(d);
      }
    }
  EXPECT_LE(most, 6);
  EXPECT_LT(total / (3.0 * 104 * 84), 1.0);
  // The picture shows: its block's colour within the block (design x 275-300, rows 301-340).
  const SDL_Color block = colourAt(a, 285, 320);
  EXPECT_NEAR(block.r, 20, 2);
  EXPECT_NEAR(block.g, 200, 2);
}

// The detail comes from the sprite's size, not its scale: a sprite growing in from nothing and
// past its size keeps the halved picture it was first drawn from; a sprite that needs the whole
// has it decoded once, and the whole stays when that sprite goes.
TEST_F(Halved, GrowingSpritesKeepTheirDecodeAndAWholeOneStaysOnceDecoded) {
  writeArt(assets / "p.png", 120, 80);
  Drawn drawn(assets, {960, 640});
  Ref<Sprite> growing = drawn.add({"p.png", {200, 200}, {60, 40}});
  growing->setScale(0.05);
  drawn.frame();
  ASSERT_TRUE(drawn.textures().holdsHalved("p.png"));
  const std::uint64_t halvedDecode = drawn.textures().decodeNumber("p.png");
  for (const double scale : {0.3, 0.8, 1.0, 1.2, 1.0}) {
    growing->setScale(scale);
    drawn.frame();
    EXPECT_EQ(drawn.textures().decodeNumber("p.png"), halvedDecode) << scale;
  }
  Ref<Sprite> whole = drawn.add({"p.png", {600, 200}, {120, 80}});
  drawn.frame();
  EXPECT_FALSE(drawn.textures().holdsHalved("p.png"));
  const std::uint64_t wholeDecode = drawn.textures().decodeNumber("p.png");
  EXPECT_GT(wholeDecode, halvedDecode);
  whole->removeFromParent();
  for (int frame = 0; frame < 3; ++frame) drawn.frame();
  EXPECT_EQ(drawn.textures().decodeNumber("p.png"), wholeDecode);
  // The whole picture drawn at its size, texel for texel: the block's left edge at design x 570.
  // Drawn from the halved picture it would have been blurred over two pixels.
  drawn.add({"p.png", {600, 400}, {120, 80}});
  drawn.frame();
  const SDL_Color left = colourAt(drawn.canvas.surface(), 569, 640 - 400 - 40 + 5);
  const SDL_Color right = colourAt(drawn.canvas.surface(), 570, 640 - 400 - 40 + 5);
  EXPECT_NE(left.g, 200);
  EXPECT_EQ(right.g, 200);
}

}  // namespace
