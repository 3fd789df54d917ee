// Pictures drawn stretched frame after frame on the software canvas, which draws them from
// copies stretched once: the copies look as the stretched drawing does, follow every change of
// size and picture, and stay within their bound.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/media/Canvas.hpp"
#include "engine/media/StretchedCopies.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

SDL_Color colourAt(const SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  SDL_Color c{};
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

int difference(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Where some pixel of `drawn` has no pixel within `tolerance` of it at the same place of
// `expected` or one pixel around it (the two may round a picture's edges and texel rows to
// neighbouring pixels); empty when there is none.
std::string mismatchWithinAPixel(const SDL_Surface* drawn, const SDL_Surface* expected,
                                 int tolerance) {
  for (int y = 0; y < drawn->h; ++y)
    for (int x = 0; x < drawn->w; ++x) {
      const SDL_Color seen = colourAt(drawn, x, y);
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int ex = std::clamp(x + dx, 0, expected->w - 1);
          const int ey = std::clamp(y + dy, 0, expected->h - 1);
          nearest = std::min(nearest, difference(seen, colourAt(expected, ex, ey)));
        }
      if (nearest > tolerance) {
        std::ostringstream where;
        where << "pixel " << x << ", " << y << " is off by " << nearest;
        return where.str();
      }
    }
  return {};
}

// A 16:9 output, as the phones' 1920 x 1080: the 960 x 640 design is stretched unevenly onto
// it, so pictures drawn at their sprite's size are stretched too.
struct StretchedPictures : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    TestEngine::Options options;
    options.assets = assets;
    options.frame = {480, 270};
    return options;
  }()};
  Ref<Layer> layer = Layer::create();
  Canvas canvas{engine->textures(), engine->screen()};

  void SetUp() override {
    ASSERT_TRUE(canvas.ready());
    engine->stage().runFirst(Scene::holding(layer));
    // A lighter ground than black, so that blending and clear texels show.
    Ref<Sprite> ground = Sprite::create();
    ground->setContentSize({960, 640});
    ground->setPosition({480, 320});
    ground->setPlaceholderColour({40, 90, 160, 255});
    layer->addChild(ground);
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  // 80 x 80 texels in gradients, a block in the middle; clear at the left, then growing
  // opaque, unless `opaque`.
  void writePicture(const std::string& name, bool opaque, Uint8 blue = 255) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        const bool middle = x >= 30 && x < 50 && y >= 30 && y < 50;
        const int alpha = opaque ? 255 : x < 10 ? 0 : 60 + 2 * x;
        const Uint32 texel =
            SDL_MapRGBA(picture->format, static_cast<Uint8>(3 * x), static_cast<Uint8>(3 * y),
                        middle ? blue : 0, static_cast<Uint8>(alpha));
        std::memcpy(static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4, &texel, 4);
      }
    ASSERT_EQ(IMG_SavePNG(picture.get(), (assets / name).c_str()), 0);
  }
  Ref<Sprite> show(const std::string& name, Vec2 at, double scale) {
    Ref<Sprite> sprite = Sprite::create(name);
    sprite->setPosition(at);
    sprite->setScale(scale);
    layer->addChild(sprite);
    return sprite;
  }
  Surface drawFrame() {
    engine->stage().advanceFrame();
    canvas.drawStage(engine->stage());
    return Surface(SDL_DuplicateSurface(canvas.surface()));
  }
  // The canvas's pixel under the design point (x, y).
  SDL_Color pixelAt(const Surface& frame, double x, double y) {
    return colourAt(frame.get(), static_cast<int>(x / 2), static_cast<int>((640 - y) * 270 / 640));
  }
};

// The first frame stretches the picture as it draws it; the next make the copy and draw from
// it. Every frame looks the same, whatever the picture's alpha and the sprite's opacity.
TEST_F(StretchedPictures, DrawnFromTheirCopiesTheyLookAsStretchedAtEachDraw) {
  const struct Case {
    bool opaque;
    std::uint8_t opacity;
    double scale;
  } cases[] = {{true, 255, 1.5},  {true, 140, 1.5}, {false, 255, 1.5},
               {false, 140, 1.5}, {true, 255, 0.7}, {false, 200, 0.7}};
  int number = 0;
  for (const Case& c : cases) {
    const std::string name = "picture" + std::to_string(++number) + ".png";
    writePicture(name, c.opaque);
    Ref<Sprite> sprite = show(name, {431.3, 287.9}, c.scale);
    sprite->setOpacity(c.opacity);
    const Surface stretched = drawFrame();
    for (int frame = 2; frame <= 4; ++frame) {
      const Surface drawn = drawFrame();
      EXPECT_EQ(mismatchWithinAPixel(drawn.get(), stretched.get(), 4), "")
          << name << (c.opaque ? " opaque" : " with alpha") << " at opacity " << int{c.opacity}
          << ", scale " << c.scale << ", frame " << frame;
      EXPECT_EQ(mismatchWithinAPixel(stretched.get(), drawn.get(), 4), "")
          << name << ", frame " << frame;
    }
    sprite->removeFromParent();
  }
}

// A copy holds one size of one picture: a sprite that grows, shrinks or is given another
// picture is drawn as it is now, and one that moves is drawn where it is now.
TEST_F(StretchedPictures, NoCopyOutlastsTheSizeOrPictureItWasMadeFor) {
  writePicture("first.png", true, 255);
  writePicture("second.png", true, 0);
  Ref<Sprite> sprite = show("first.png", {480, 320}, 2);
  for (int i = 0; i < 3; ++i) drawFrame();
  // 160 x 160 points: 80 pixels wide, 67.5 high.
  const SDL_Color ground{40, 90, 160, 255};
  const auto shows = [this](const Surface& frame, double x, double y, SDL_Color colour) {
    return difference(pixelAt(frame, x, y), colour) <= 4;
  };
  EXPECT_FALSE(shows(drawFrame(), 480 + 70, 320, ground));

  sprite->setScale(1);  // 80 x 80 points
  Surface frame = drawFrame();
  EXPECT_TRUE(shows(frame, 480 + 70, 320, ground));
  EXPECT_TRUE(shows(frame, 480, 320 + 60, ground));
  EXPECT_FALSE(shows(frame, 480 + 30, 320, ground));
  for (int i = 0; i < 2; ++i) frame = drawFrame();
  EXPECT_TRUE(shows(frame, 480 + 70, 320, ground));

  sprite->setScale(2.5);
  frame = drawFrame();
  EXPECT_FALSE(shows(frame, 480 + 90, 320, ground));
  EXPECT_TRUE(shows(frame, 480 + 110, 320, ground));

  sprite->setPosition({300, 200});
  frame = drawFrame();
  EXPECT_TRUE(shows(frame, 480, 320, ground));
  EXPECT_FALSE(shows(frame, 300, 200, ground));

  // The middle block is blue in the first picture and black in the second.
  const SDL_Color firstMiddle = pixelAt(frame, 300, 200);
  EXPECT_GT(firstMiddle.b, 200);
  sprite->setTexture("second.png");
  for (int i = 0; i < 3; ++i) frame = drawFrame();
  EXPECT_LT(pixelAt(frame, 300, 200).b, 10);
}

// A picture whose file is written anew gets a new texture, which may or may not take the old
// one's place in memory: what is drawn is the new picture.
TEST_F(StretchedPictures, APictureWrittenAnewIsDrawnAnew) {
  writePicture("photo.png", true, 255);
  show("photo.png", {480, 320}, 2);
  Surface frame;
  for (int i = 0; i < 3; ++i) frame = drawFrame();
  EXPECT_GT(pixelAt(frame, 480, 320).b, 200);
  writePicture("photo.png", true, 0);
  engine->textures().forget("photo.png");
  for (int i = 0; i < 3; ++i) {
    frame = drawFrame();
    EXPECT_LT(pixelAt(frame, 480, 320).b, 10) << "frame " << i;
  }
}

// The copies' memory: a copy is made at a picture's second frame at one size and goes after a
// frame it was not drawn in, its storage kept one frame more for another copy of that size;
// nothing is made past the bound.
TEST(StretchedCopiesBound, CopiesComeAfterAFrameAndGoWhenNotDrawnWithinTheirBound) {
  Surface output(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(output.get());
  ASSERT_NE(target, nullptr);
  SDL_Texture* first =
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 50, 50);
  SDL_Texture* second =
      SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 50, 50);
  constexpr std::size_t kCopy = 100 * 80 * 4;
  {
    StretchedCopies copies(target, kCopy + kCopy / 2);
    copies.startFrame();
    EXPECT_EQ(copies.copyOf(first, false, 100, 80), nullptr);
    EXPECT_EQ(copies.copyOf(first, false, 100, 80), nullptr);  // twice in one frame
    EXPECT_EQ(copies.copyOf(second, false, 100, 80), nullptr);
    copies.startFrame();
    SDL_Texture* copy = copies.copyOf(first, false, 100, 80);
    ASSERT_NE(copy, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);
    EXPECT_EQ(copies.copyOf(first, false, 100, 80), copy);
    EXPECT_EQ(copies.copyOf(second, false, 100, 80), nullptr);  // past the bound
    EXPECT_EQ(copies.bytes(), kCopy);

    copies.startFrame();
    EXPECT_EQ(copies.copyOf(second, false, 100, 80), nullptr);  // the first still holds
    copies.startFrame();  // the first was not drawn in the frame before: its storage is spare
    EXPECT_NE(copies.copyOf(second, false, 100, 80), nullptr);
    EXPECT_EQ(copies.bytes(), kCopy);
    EXPECT_EQ(copies.copyOf(first, false, 100, 80), nullptr);  // made anew when drawn again
    copies.startFrame();                                       // both drawn in the frame before
    copies.startFrame();  // neither drawn: the storage of the second's copy is spare
    EXPECT_EQ(copies.bytes(), kCopy);
    copies.startFrame();  // and not taken
    EXPECT_EQ(copies.bytes(), 0u);

    // An opaque picture's copy has no alpha channel, and four bytes a pixel all the same.
    copies.copyOf(second, true, 100, 80);
    copies.startFrame();
    SDL_Texture* opaque = copies.copyOf(second, true, 100, 80);
    ASSERT_NE(opaque, nullptr);
    Uint32 format = 0;
    SDL_QueryTexture(opaque, &format, nullptr, nullptr, nullptr);
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format));
    EXPECT_EQ(copies.bytes(), kCopy);
    copies.forget(second);
    // A texture made where a forgotten one was starts with no copy.
    EXPECT_EQ(copies.copyOf(second, true, 100, 80), nullptr);
    EXPECT_EQ(copies.bytes(), kCopy);  // spare
    copies.startFrame();
    copies.startFrame();
    EXPECT_EQ(copies.bytes(), 0u);
  }
  SDL_DestroyTexture(first);
  SDL_DestroyTexture(second);
  SDL_DestroyRenderer(target);
}

}  // namespace
