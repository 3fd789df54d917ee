// A picture is drawn as only its part that shows, its clear border left out: at a scale, a
// fade, a mirror, on whole pixels and half off the frame, through each renderer SDL has here,
// it must look as the same picture does with that border all but clear (alpha 1), which is
// drawn whole.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/Canvas.hpp"
#include "engine/media/Renderer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

constexpr int kWidth = 480, kHeight = 320;

struct Placement {
  const char* what;
  Vec2 at;
  double scaleX, scaleY;
  Uint8 opacity;
};

// 90 x 70: a disc with a soft rim in bright colours, inside a border that is clear (alpha
// `clear`) and white, so that any border texel drawn where it should not be shows.
SDL_Surface* borderedDisc(Uint8 clear) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 90, 70, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < picture->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      const double fromRim = 22 - std::hypot(x + 0.5 - 50, y + 0.5 - 40);
      const double cover = std::clamp(fromRim / 4, 0.0, 1.0);
      row[x] = cover > 0 ? SDL_MapRGBA(picture->format, Uint8(4 * x), Uint8(200 - 2 * y), 60,
                                       Uint8(std::lround(255 * cover)))
                         : SDL_MapRGBA(picture->format, 255, 255, 255, clear);
    }
  }
  return picture;
}
int driverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

struct Frames : ::testing::TestWithParam<const char*> {
  SDL_Window* window = nullptr;
  SDL_Renderer* target = nullptr;
  SDL_Texture* frame = nullptr;

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const int index = driverIndex(GetParam());
    if (index < 0) GTEST_SKIP() << "SDL has no " << GetParam() << " renderer here";
    window = SDL_CreateWindow("frames", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    target = SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE);
    if (target == nullptr) GTEST_SKIP() << GetParam() << ": " << SDL_GetError();
    frame = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth,
                              kHeight);
    ASSERT_NE(frame, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (frame != nullptr) SDL_DestroyTexture(frame);
    if (target != nullptr) SDL_DestroyRenderer(target);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::vector<Uint32> read() {
    std::vector<Uint32> pixels(kWidth * kHeight);
    EXPECT_EQ(
        SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4),
        0);
    return pixels;
  }
};

// The largest difference of any channel, and how many pixels differ by more than `slack`.
std::pair<int, int> compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int slack) {
  int most = 0, off = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
    most = std::max(most, worst);
    if (worst > slack) ++off;
  }
  return {most, off};
}

TEST_P(Frames, APictureDrawnAsItsShownPartLooksAsTheWholePictureDoes) {
  const std::filesystem::path assets = testing_support::makeTempFolder();
  for (const auto& [file, clear] : {std::pair{"clear.png", 0}, std::pair{"faint.png", 1}}) {
    SDL_Surface* picture = borderedDisc(Uint8(clear));
    ASSERT_TRUE(writePng(picture, assets / file));
    SDL_FreeSurface(picture);
  }
  // A design space of 960 x 640 on 480 x 320 pixels: every placement is also scaled by half.
  TestEngine engine{[&] {
    TestEngine::Options options;
    options.frame = {kWidth, kHeight};
    options.assets = assets;
    return options;
  }()};
  const Placement placements[] = {
      {"on whole pixels at its own size", {300, 200}, 2, 2, 255},
      {"scaled and faded", {413.3, 317.7}, 1.37, 1.37, 150},
      {"mirrored, stretched and faded", {522.6, 280.2}, -2.9, 1.6, 90},
      {"half off the frame", {20.25, 600.75}, 1.8, 1.8, 255},
  };
  for (const Placement& p : placements) {
    std::vector<Uint32> frames[2];
    for (int i = 0; i < 2; ++i) {
      Ref<Layer> layer = Layer::create();
      // Something under the picture, so that the blending over it is compared too.
      Ref<Sprite> under = Sprite::create();
      under->setContentSize({960, 640});
      under->setPosition({480, 320});
      under->setPlaceholderColour({30, 140, 220, 255});
      layer->addChild(under);
      Ref<Sprite> sprite = Sprite::create(i == 0 ? "clear.png" : "faint.png");
      sprite->setPosition(p.at);
      sprite->setScaleX(p.scaleX);
      sprite->setScaleY(p.scaleY);
      sprite->setOpacity(p.opacity);
      layer->addChild(sprite);
      Ref<Scene> scene = Scene::holding(layer);
      Renderer renderer(target, engine->textures(), engine->screen());
      SDL_SetRenderTarget(target, frame);
      SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
      SDL_RenderClear(target);
      renderer.drawTree(*scene);
      frames[i] = read();
    }
    // The faint border adds at most a level, and blending rounds either way.
    const auto [most, off] = compare(frames[0], frames[1], 2);
    EXPECT_LE(most, 2) << GetParam() << ", " << p.what << " (" << off << " pixels off)";
  }
  std::filesystem::remove_all(assets);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Frames, ::testing::Values("opengles2", "software"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
