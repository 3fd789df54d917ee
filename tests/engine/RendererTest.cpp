// Drawing the stage off-screen: order, transforms, opacity, visibility, placeholders, fade.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/content/Emitter.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

// Blending rounds either way.
bool near(Pixel a, Pixel b) {
  return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

Pixel pixelAt(SDL_Surface* surface, int x, int y) {
  Uint32 value = 0;
  std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b};
}

Ref<Sprite> block(Colour colour, Vec2 at, Size size) {
  Ref<Sprite> sprite = Sprite::create();
  sprite->setContentSize(size);
  sprite->setPosition(at);
  sprite->setPlaceholderColour(colour);
  return sprite;
}

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};

// A half-size screen, so every check also covers the stretch from design points to pixels.
struct Drawing : ::testing::Test {
  TestEngine engine{[] {
    TestEngine::Options options;
    options.frame = {480, 320};
    return options;
  }()};
  Ref<Layer> layer = Layer::create();

  void SetUp() override { engine->stage().runFirst(Scene::holding(layer)); }
  // The pixel that shows the design point (x, y).
  Pixel at(double x, double y) {
    Canvas canvas(engine->textures(), engine->screen());
    EXPECT_TRUE(canvas.ready());
    canvas.drawStage(engine->stage());
    return pixelAt(canvas.surface(), static_cast<int>(x / 2), static_cast<int>((640 - y) / 2));
  }
};

TEST_F(Drawing, LaterLocalZAndHigherGlobalZDrawOnTop) {
  layer->addChild(block(kRed, {200, 200}, {200, 200}), 1);
  Ref<Sprite> blue = block(kBlue, {300, 200}, {200, 200});
  layer->addChild(blue, 0);
  EXPECT_EQ(at(250, 200), (Pixel{255, 0, 0}));
  EXPECT_EQ(at(350, 200), (Pixel{0, 0, 255}));
  EXPECT_EQ(at(50, 50), (Pixel{0, 0, 0}));
  blue->setGlobalZ(1);
  EXPECT_EQ(at(250, 200), (Pixel{0, 0, 255}));
}

TEST_F(Drawing, TransformsOpacityAndVisibilityReachThePixels) {
  Ref<Node> holder = Node::create();
  holder->setPosition({480, 320});
  holder->setOpacity(128);
  layer->addChild(holder);
  Ref<Sprite> bar = block(kRed, {0, 0}, {200, 20});
  bar->setRotation(90);  // now upright: 20 wide, 200 high
  holder->addChild(bar);
  EXPECT_PRED2(near, at(480, 400), (Pixel{128, 0, 0}));  // half of the red over black
  EXPECT_EQ(at(560, 320), (Pixel{0, 0, 0}));
  bar->setScaleY(5);
  EXPECT_PRED2(near, at(520, 320), (Pixel{128, 0, 0}));
  holder->applyVisible(false);
  EXPECT_EQ(at(480, 400), (Pixel{0, 0, 0}));
}

TEST_F(Drawing, MissingPictureIsARoundedBlockWithTheNodesName) {
  Ref<Sprite> sprite = Sprite::create("nowhere.png");
  sprite->setName("WWWWWWWW");
  sprite->setContentSize({300, 100});
  sprite->setPosition({480, 320});
  sprite->setPlaceholderColour({40, 40, 40, 255});
  layer->addChild(sprite);
  EXPECT_EQ(at(340, 280), (Pixel{40, 40, 40}));
  EXPECT_EQ(at(331, 271), (Pixel{0, 0, 0}));  // the very corner is cut round
  // The label is light ink on a dark block: somewhere along the middle row it shows.
  Canvas canvas(engine->textures(), engine->screen());
  canvas.drawStage(engine->stage());
  int brightest = 0;
  for (int x = 170; x < 310; ++x)
    brightest = std::max(brightest, pixelAt(canvas.surface(), x, 160).r);
  EXPECT_GT(brightest, 200);
}

TEST_F(Drawing, ParticlesAreDotsWhereTheEmitterSendsThem) {
  Ref<Emitter> emitter = Emitter::create("none.plist");
  emitter->setPosition({480, 320});
  layer->addChild(emitter);
  for (int i = 0; i < 6; ++i) engine->stage().advanceFrame();
  Canvas canvas(engine->textures(), engine->screen());
  canvas.drawStage(engine->stage());
  const Particle dot = emitter->particles().front();
  const Vec2 world = emitter->toWorldSpace(dot.position);
  EXPECT_NE(pixelAt(canvas.surface(), static_cast<int>(world.x / 2),
                    static_cast<int>((640 - world.y) / 2)),
            (Pixel{0, 0, 0}));
}

TEST_F(Drawing, SceneChangeFadesThroughBlack) {
  layer->addChild(block(kRed, {480, 320}, {960, 640}));
  Ref<Layer> next = Layer::create();
  next->addChild(block(kBlue, {480, 320}, {960, 640}));
  engine->stage().replace(Scene::holding(next));
  const struct {
    int frames;
    Pixel seen;
  } cases[] = {{0, {255, 0, 0}}, {3, {153, 0, 0}},  {6, {51, 0, 0}},
               {9, {0, 0, 51}},  {12, {0, 0, 153}}, {15, {0, 0, 255}}};
  int done = 0;
  for (const auto& c : cases) {
    for (; done < c.frames; ++done) engine->stage().advanceFrame();
    EXPECT_PRED2(near, at(100, 100), c.seen) << "after " << c.frames << " frames";
  }
}

// An output of odd size, in neither direction a multiple of anything the shade is made of: three
// frames into the fade every pixel shows at 60 % of its light.
TEST(Fading, TheShadeCoversEveryPixelOfTheFrame) {
  TestEngine engine{[] {
    TestEngine::Options options;
    options.frame = {477, 271};
    return options;
  }()};
  Ref<Layer> layer = Layer::create();
  layer->addChild(block(kRed, {480, 320}, {960, 640}));
  engine->stage().runFirst(Scene::holding(layer));
  Canvas canvas(engine->textures(), engine->screen());
  canvas.drawStage(engine->stage());
  SDL_Surface* unshaded = SDL_DuplicateSurface(canvas.surface());
  engine->stage().replace(Scene::holding(Layer::create()));
  for (int i = 0; i < 3; ++i) engine->stage().advanceFrame();
  canvas.drawStage(engine->stage());
  SDL_Surface* shaded = canvas.surface();
  int wrong = 0;
  for (int y = 0; y < shaded->h; ++y)
    for (int x = 0; x < shaded->w; ++x) {
      const Pixel light = pixelAt(unshaded, x, y);
      const Pixel dimmed{static_cast<int>(std::lround(light.r * 0.6)),
                         static_cast<int>(std::lround(light.g * 0.6)),
                         static_cast<int>(std::lround(light.b * 0.6))};
      wrong += near(pixelAt(shaded, x, y), dimmed) ? 0 : 1;
    }
  EXPECT_EQ(wrong, 0) << "of " << shaded->w << " x " << shaded->h << " pixels";
  SDL_FreeSurface(unshaded);
}

// Drawing picture files of the test's own.
struct DrawingPictures : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    TestEngine::Options options;
    options.assets = assets;
    options.frame = {480, 320};
    return options;
  }()};
  Ref<Layer> layer = Layer::create();

  void SetUp() override { engine->stage().runFirst(Scene::holding(layer)); }
  void TearDown() override { std::filesystem::remove_all(assets); }

  void writePicture(const std::string& name, Uint32 format, SDL_Color colour) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 0, format);
    SDL_FillRect(picture, nullptr,
                 SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, colour.a));
    IMG_SavePNG(picture, (assets / name).c_str());
    SDL_FreeSurface(picture);
  }
  SDL_Surface* draw(Canvas& canvas) {
    canvas.drawStage(engine->stage());
    return canvas.surface();
  }
  // `w` x `h` texels, each of a colour of its own, inside a clear border two texels wide.
  void writePattern(const std::string& name, int w, int h, Uint8 seed) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
        const SDL_Rect texel{x, y, 1, 1};
        SDL_FillRect(picture, &texel,
                     SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 7 + seed),
                                 static_cast<Uint8>(y * 5 + seed), static_cast<Uint8>(x ^ y),
                                 border ? 0 : static_cast<Uint8>(128 + (x + y) % 128)));
      }
    IMG_SavePNG(picture, (assets / name).c_str());
    SDL_FreeSurface(picture);
  }
};

// How many pixels two drawings of the same size differ in.
int differingPixels(SDL_Surface* a, SDL_Surface* b) {
  int differing = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) differing += pixelAt(a, x, y) == pixelAt(b, x, y) ? 0 : 1;
  return differing;
}

// A picture without alpha is opaque in its own colours, over whatever lies below it.
TEST_F(DrawingPictures, APictureWithoutAlphaCoversWhatLiesBelow) {
  writePicture("plain.png", SDL_PIXELFORMAT_RGB24, {10, 200, 30, 255});
  layer->addChild(block(kBlue, {480, 320}, {400, 400}));
  Ref<Sprite> sprite = Sprite::create("plain.png");
  sprite->setPosition({480, 320});
  layer->addChild(sprite);
  Canvas canvas(engine->textures(), engine->screen());
  EXPECT_EQ(pixelAt(draw(canvas), 240, 160), (Pixel{10, 200, 30}));
  EXPECT_EQ(pixelAt(draw(canvas), 240 - 9, 160 - 9), (Pixel{10, 200, 30}));  // 20 x 20 pixels
  EXPECT_EQ(pixelAt(draw(canvas), 240 - 12, 160), (Pixel{0, 0, 255}));
}

// A picture whose header reads well but whose data is cut short: only decoding it tells, with
// a log line, so the line shows whether drawing went as far as decoding.
TEST_F(DrawingPictures, APictureWhollyOffTheOutputIsNotDecoded) {
  writePicture("cut.png", SDL_PIXELFORMAT_RGBA32, {255, 255, 255, 255});
  std::filesystem::resize_file(assets / "cut.png",
                               std::filesystem::file_size(assets / "cut.png") - 16);
  Ref<Sprite> sprite = Sprite::create("cut.png");  // 40 x 40 points, its centre placed
  sprite->setScale(2);
  layer->addChild(sprite);
  const auto decodedWhenDrawn = [this] {
    engine->textures().purge();
    engine.clearEvents();
    Canvas canvas(engine->textures(), engine->screen());
    draw(canvas);
    for (const auto& e : engine.events("log"))
      if (e.text("text").starts_with("picture cut.png: damaged")) return true;
    return false;
  };
  struct Case {
    Vec2 at;
    double degrees;
    bool reaches;
  };
  // 40 x 40 pixels on the half-size output, which rounding may shift by a pixel.
  const std::vector<Case> cases = {
      {{480, 320}, 0, true},   {{-39, 320}, 0, true},   {{999, 320}, 0, true},
      {{480, -39}, 0, true},   {{480, 679}, 0, true},   {{-44, 320}, 0, false},
      {{1004, 320}, 0, false}, {{480, -44}, 0, false},  {{480, 684}, 0, false},
      {{-50, 320}, 45, true},  {{-60, 320}, 45, false}, {{-2000, -2000}, 0, false},
  };
  for (const Case& c : cases) {
    sprite->setPosition(c.at);
    sprite->setRotation(c.degrees);
    EXPECT_EQ(decodedWhenDrawn(), c.reaches)
        << "at " << c.at.x << ", " << c.at.y << " turned " << c.degrees;
  }
}

// A drawing made once copies each picture drawn upright into one texture kept for them all, as
// large as the largest so far: it shows what a canvas kept for frames draws the first time, for
// smaller pictures after a larger one, drawn at their size, stretched, shrunk, cut at the
// output's edge, turned, mirrored and skewed, the same one twice, and when drawn again.
TEST_F(DrawingPictures, ADrawingMadeOnceShowsWhatAKeptCanvasFirstDraws) {
  writePattern("large.png", 300, 220, 1);
  writePattern("small.png", 60, 40, 2);
  writePattern("tall.png", 30, 90, 3);
  struct Placed {
    const char* file;
    Vec2 at;
    double scaleX, scaleY, degrees;
  };
  // The output is half the design's size: a scale of 2 is a texel a pixel.
  const Placed placed[] = {
      {"large.png", {480, 320}, 2, 2, 0},   {"small.png", {200, 500}, 2, 2, 0},
      {"small.png", {700, 500}, 3, 2.5, 0}, {"tall.png", {300, 200}, 1, 1, 0},
      {"tall.png", {10, 320}, 2, 2, 0},     {"small.png", {950, 80}, 2, 2, 0},
      {"tall.png", {620, 160}, 2, 2, 30},   {"small.png", {820, 300}, -2, 2, 0},
  };
  for (const Placed& p : placed) {
    Ref<Sprite> sprite = Sprite::create(p.file);
    sprite->setPosition(p.at);
    sprite->setScaleX(p.scaleX);
    sprite->setScaleY(p.scaleY);
    sprite->setRotation(p.degrees);
    layer->addChild(sprite);
  }
  Ref<Node> stretched = Node::create();  // unevenly: the turned picture in it is skewed
  stretched->setPosition({400, 560});
  stretched->setScaleX(3);
  Ref<Sprite> skewed = Sprite::create("tall.png");
  skewed->setRotation(40);
  stretched->addChild(skewed);
  layer->addChild(stretched);

  Canvas once(engine->textures(), engine->screen(), Canvas::Use::Once);
  for (const bool withTheLargest : {true, false}) {
    SCOPED_TRACE(withTheLargest ? "with the largest picture" : "drawn again without it");
    if (!withTheLargest) layer->removeChild(layer->children().front().get());
    Canvas kept(engine->textures(), engine->screen());
    EXPECT_EQ(differingPixels(draw(once), draw(kept)), 0);
  }
}

}  // namespace
