// Huge sizes: a block far larger than the screen is drawn without a picture of its own size,
// and a picture file that declares too many pixels, or is no PNG, is refused before decoding
// and drawn as a placeholder.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/media/Canvas.hpp"
#include "engine/media/PictureFile.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Checks that oversized requests are handled without the memory they seem to call for. Some tests
// draw huge blocks on a Canvas and read a pixel back as a raw 32-bit value, which the surface's
// own format then splits into colours. Others write PNG files with altered headers or missing data
// and expect a null picture and a log line giving the reason. The header reader is also tried
// alone, on bytes in memory.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
  std::uint32_t value = 0;
  std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  return value;
}

// The engine's options read the assets path, so the folder must stay declared before the engine.
struct HugeSizes : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    TestEngine::Options options;
    options.assets = assets;
    return options;
  }()};
  Ref<Layer> layer = Layer::create();

  void SetUp() override { engine->stage().runFirst(Scene::holding(layer)); }
  void TearDown() override { std::filesystem::remove_all(assets); }

  // A real 2 x 2 PNG whose header then claims `width` x `height`.
  void writeClaiming(const std::string& name, std::uint32_t width, std::uint32_t height) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(small, (assets / name).c_str());
    SDL_FreeSurface(small);
    // Opened for reading as well as writing because writing alone would empty the file.
    std::fstream file(assets / name, std::ios::in | std::ios::out | std::ios::binary);
    // PNG stores numbers with the high byte first: 30000 is 0x7530, written as 00 00 75 30.
    const unsigned char size[8] = {
        static_cast<unsigned char>(width >> 24),  static_cast<unsigned char>(width >> 16),
        static_cast<unsigned char>(width >> 8),   static_cast<unsigned char>(width),
        static_cast<unsigned char>(height >> 24), static_cast<unsigned char>(height >> 16),
        static_cast<unsigned char>(height >> 8),  static_cast<unsigned char>(height)};
    // The width follows the 8-byte signature and the header chunk's 4-byte length and 4-byte type;
    // the height comes right after it. The chunk's checksum is not updated, so it no longer
    // matches.
    file.seekp(16);
    file.write(reinterpret_cast<const char*>(size), sizeof size);
  }
  std::vector<std::string> pictureLogs() const {
    std::vector<std::string> texts;
    // Other log lines are left out so that they cannot upset the counts.
    for (const auto& e : engine.events("log"))
      if (e.text("text").starts_with("picture ")) texts.push_back(e.text("text"));
    return texts;
  }
};

TEST_F(HugeSizes, ABlockLargerThanTheScreenIsDrawnAtTheScreensSize) {
  // At four bytes a pixel, a picture of the first size would take about 2.3 GB. The other two are
  // huge one way only, so each side has to be limited by itself.
  for (const Size size : {Size{24000, 24000}, Size{1e9, 10}, Size{10, 1e12}}) {
    // The previous block would otherwise still colour the pixel and hide a failure.
    layer->removeAllChildren();
    Ref<Sprite> block = Sprite::create();
    block->setContentSize(size);
    // A sprite is centred on its position, so even the block 10 points high covers the pixel
    // tested, reaching from y 315 to 325.
    block->setPosition({480, 320});
    block->setPlaceholderColour({255, 0, 0, 255});
    layer->addChild(block);
    Canvas canvas(engine->textures(), engine->screen());
    ASSERT_TRUE(canvas.ready());
    canvas.drawStage(engine->stage());
    SDL_Surface* drawn = canvas.surface();
    Uint8 r, g, b;
    SDL_GetRGB(pixelAt(drawn, 480, 320), drawn->format, &r, &g, &b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{255, 0, 0}))
        << size.width << " x " << size.height;
  }
}

TEST_F(HugeSizes, APictureBeyondTheCapIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::uint32_t width, height;
  };
  // The cap is on the product of the sides, 4096 x 4096 = 16777216. The tall picture is one pixel
  // over it although it is only one wide, and the empty one has no pixels at all.
  const std::vector<Case> refused = {
      {"wide.png", 30000, 30000}, {"tall.png", 1, 4096 * 4096 + 1}, {"empty.png", 0, 10}};
  for (const Case& c : refused) writeClaiming(c.name, c.width, c.height);
  std::ofstream(assets / "text.png") << "no picture at all";
  for (const char* name : {"wide.png", "tall.png", "empty.png", "text.png"}) {
    EXPECT_EQ(engine->textures().picture(name), nullptr) << name;
    EXPECT_EQ(Sprite::create(name)->contentSize(), Sprite::kMissingPictureSize) << name;
  }
  const auto logs = pictureLogs();
  // Each name is asked for twice, by the cache and by a sprite, but is logged once, in the order
  // of the loop.
  ASSERT_EQ(logs.size(), 4u);
  EXPECT_EQ(logs[0],
            "picture wide.png: declares 30000 x 30000 pixels, more than the 16777216 allowed; "
            "drawn as a placeholder");
  EXPECT_EQ(logs[3], "picture text.png: not a PNG file; drawn as a placeholder");
}

TEST_F(HugeSizes, APictureWhosePartRunsPastTheFilesEndIsRefusedAtOnce) {
  // A whole picture's header, then a data chunk that claims 2 GB of which ten bytes are there:
  // the decoder would wait for the rest for ever.
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(small, (assets / "whole.png").c_str());
  SDL_FreeSurface(small);
  std::ifstream whole(assets / "whole.png", std::ios::binary);
  // 8 bytes of signature, then a chunk of 4 for the length, 4 for the type, 13 of data and 4 of
  // checksum.
  std::string bytes(33, '\0');  // the signature and the header chunk
  whole.read(bytes.data(), 33);
  bytes += std::string("\x7f\xff\xff\xff", 4) + "IDAT" + std::string(10, 'x');
  std::ofstream(assets / "cut.png", std::ios::binary) << bytes;
  EXPECT_EQ(engine->textures().picture("cut.png"), nullptr);
  EXPECT_EQ(pictureLogs(), (std::vector<std::string>{
                               "picture cut.png: damaged, a part runs past the file's end; drawn "
                               "as a placeholder"}));
  // Its first 33 bytes are the same as those of cut.png, so the refusal came from the chunk that
  // followed and not from the header.
  EXPECT_NE(engine->textures().picture("whole.png"), nullptr);
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfAPngOnly) {
  // The width bytes 0, 0, 1, 0 make 256, which a reader taking the low byte first would get wrong.
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    1,    0,    0, 0, 0, 2};
  const auto size = pngHeaderSize(png, sizeof png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 256u);
  EXPECT_EQ(size->height, 2u);
  // One byte short, the height is incomplete.
  EXPECT_FALSE(pngHeaderSize(png, 23));
  unsigned char other[24];
  std::memcpy(other, png, sizeof other);
  // Byte 12 is the first letter of the chunk type, so the signature still holds but the first
  // chunk is no longer IHDR.
  other[12] = 'X';
  EXPECT_FALSE(pngHeaderSize(other, sizeof other));
}

}  // namespace
