// Contact sheets: the pictures shrunk in reading order, unreadable ones left out, each one's
// caption from the runner's captions file written below it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <sstream>

#include "engine/media/Canvas.hpp"
#include "engine/media/Renderer.hpp"
#include "platform/desktop/ContactSheet.hpp"
#include "platform/runner/Window.hpp"
#include "support/TestEngine.hpp"

using runner::SurfaceRef;

namespace {

// Checks contact sheets by writing small pictures of one colour, having a sheet made from them and
// reading its pixels back. Each test has its own temporary folder, removed in TearDown(), and a
// log to compare with the messages expected. A loaded sheet is converted to RGBA32 before
// colourAt() or inkIn() looks at it, as both rely on that layout.
struct SheetTest : ::testing::Test {
  std::filesystem::path folder = testing_support::makeTempFolder();
  std::ostringstream log;

  void TearDown() override { std::filesystem::remove_all(folder); }

  // At 96 by 64 pixels, a picture shrinks to whole numbers: 48 wide gives 32 high.
  std::filesystem::path picture(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    runner::SurfaceRef surface(
        SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    const auto path = folder / name;
    EXPECT_TRUE(engine::writePng(surface.get(), path));
    return path;
  }
};

// Needs four bytes a pixel in the order red, green, blue, alpha, and a point inside the surface.
// Rows are pitch bytes apart. Alpha is dropped, so opaque red gives 0xff0000.
Uint32 colourAt(SDL_Surface* surface, int x, int y) {
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
}

TEST_F(SheetTest, LaysThePicturesOutInRowsInOrder) {
  const std::vector<std::filesystem::path> pictures = {picture("0001.png", 255, 0, 0),
                                                       picture("0002.png", 0, 255, 0),
                                                       picture("0003.png", 0, 0, 255)};
  // Has to be missing from picturesIn(), whose result is compared for order too.
  std::ofstream(folder / "notes.txt") << "not a picture";
  ASSERT_EQ(desktop::picturesIn(folder), pictures);

  const auto sheet = folder / "sheet.png";
  EXPECT_EQ(desktop::writeContactSheet(pictures, sheet, log, {2, 48, 4}), 3);
  runner::SurfaceRef loaded(IMG_Load(sheet.c_str()));
  ASSERT_TRUE(loaded);
  runner::SurfaceRef rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Two columns of 48 x 32 thumbnails, two rows, 4 pixels apart and around.
  EXPECT_EQ(rgba->w, 4 + 2 * (48 + 4));
  EXPECT_EQ(rgba->h, 4 + 2 * (32 + 4));
  // Samples the thumbnails' centres: the second column starts at 4 + 48 + 4 = 56, the second row
  // at 4 + 32 + 4 = 40.
  EXPECT_EQ(colourAt(rgba.get(), 4 + 24, 4 + 16), 0xff0000u);
  EXPECT_EQ(colourAt(rgba.get(), 56 + 24, 4 + 16), 0x00ff00u);
  EXPECT_EQ(colourAt(rgba.get(), 4 + 24, 40 + 16), 0x0000ffu);
  EXPECT_EQ(colourAt(rgba.get(), 56 + 24, 40 + 16), 0x303030u);  // no fourth picture
  EXPECT_EQ(colourAt(rgba.get(), 1, 1), 0x303030u);
  EXPECT_EQ(log.str(), "");
}

TEST_F(SheetTest, UnreadablePicturesAreNamedAndLeftOut) {
  std::ofstream(folder / "0001.png") << "not a picture";
  const auto good = picture("0002.png", 10, 20, 30);
  const auto sheet = folder / "sheet.png";
  // The result counts the pictures placed, not those given: here 1 of 2.
  EXPECT_EQ(desktop::writeContactSheet({folder / "0001.png", good}, sheet, log), 1);
  EXPECT_EQ(log.str(), "contact sheet: cannot read " + (folder / "0001.png").string() + "\n");

  // Emptied so that the search below sees only what the second call logs.
  log.str("");
  EXPECT_EQ(desktop::writeContactSheet({folder / "0001.png"}, folder / "none.png", log), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
  EXPECT_NE(log.str().find("contact sheet: no picture to put on "), std::string::npos);
}

// The pixels of `area` that are not the sheet's background.
int inkIn(SDL_Surface* surface, SDL_Rect area) {
  // The right and bottom edges are left out, so areas side by side share no pixel.
  int ink = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (colourAt(surface, x, y) != 0x303030u) ++ink;
  return ink;
}

TEST_F(SheetTest, TheCaptionsFileGivesEachPictureItsNumberSceneAndWhatLedToIt) {
  // The second line has no tab and must be skipped; the last has no third field, so its caption is
  // a single line.
  std::ofstream(folder / "captions.tsv") << "0001.png\tMainMenu\ttap play\n"
                                            "no tab on this line\n"
                                            "0002.png\tGamePlaySceneCake\tdrag step 3\n"
                                            "0003.png\tengine::Layer\n";
  EXPECT_EQ(desktop::captionsIn(folder),
            (desktop::Captions{{"0001.png", {"0001  MainMenu", "tap play"}},
                               {"0002.png", {"0002  GamePlaySceneCake", "drag step 3"}},
                               {"0003.png", {"0003  engine::Layer"}}}));
  // A folder without a captions file gives no captions rather than a failure.
  EXPECT_EQ(desktop::captionsIn(folder / "elsewhere"), desktop::Captions{});
}

TEST_F(SheetTest, EachCaptionIsWrittenUnderItsOwnThumbnail) {
  const std::vector<std::filesystem::path> pictures = {picture("0001.png", 255, 0, 0),
                                                       picture("0002.png", 0, 0, 255)};
  const auto font = std::filesystem::path(PANFABLE_ASSETS_DIR) / engine::kLabelFont;
  // The second picture has no caption, so ink below it would show text put under the wrong
  // thumbnail.
  const desktop::Captions captions = {{"0001.png", {"0001  MainMenu", "tap play"}}};
  const auto sheet = folder / "sheet.png";
  ASSERT_EQ(desktop::writeContactSheet(pictures, sheet, log, {2, 96, 4}, captions, font), 2);
  EXPECT_EQ(log.str(), "");

  // The line height is taken from the font itself, at the sheet's own size, so the expected
  // heights follow the font.
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* letters = TTF_OpenFont(font.c_str(), desktop::kCaptionPoints);
  ASSERT_NE(letters, nullptr);
  const int line = TTF_FontLineSkip(letters);
  TTF_CloseFont(letters);
  TTF_Quit();

  runner::SurfaceRef loaded(IMG_Load(sheet.c_str()));
  ASSERT_TRUE(loaded);
  runner::SurfaceRef rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // 96 x 64 thumbnails with room for two lines below each.
  EXPECT_EQ(rgba->h, 4 + 64 + 2 * line + 4);
  EXPECT_EQ(colourAt(rgba.get(), 4 + 48, 4 + 32), 0xff0000u);
  // The second column starts at 4 + 96 + 4 = 104.
  EXPECT_EQ(colourAt(rgba.get(), 104 + 48, 4 + 32), 0x0000ffu);
  // The caption lines start at y = 68 and 68 + line. Asking for more than 20 pixels of ink proves
  // there is text without fixing the letters' shapes.
  for (int row = 0; row < 2; ++row) {
    EXPECT_GT(inkIn(rgba.get(), {4, 4 + 64 + row * line, 96, line}), 20) << "line " << row;
    EXPECT_EQ(inkIn(rgba.get(), {104, 4 + 64 + row * line, 96, line}), 0) << "line " << row;
  }
  EXPECT_EQ(inkIn(rgba.get(), {100, 4, 4, rgba->h - 8}), 0);  // nothing runs over the gap
}

TEST_F(SheetTest, AFontThatCannotBeOpenedLeavesTheSheetWithoutCaptions) {
  const std::vector<std::filesystem::path> pictures = {picture("0001.png", 255, 0, 0)};
  const auto font = folder / "no-such-font.ttf";
  const auto sheet = folder / "sheet.png";
  EXPECT_EQ(
      desktop::writeContactSheet(pictures, sheet, log, {2, 96, 4}, {{"0001.png", {"a"}}}, font), 1);
  EXPECT_EQ(log.str(), "contact sheet: cannot open the font " + font.string() +
                           "; the sheet goes without captions\n");
  runner::SurfaceRef loaded(IMG_Load(sheet.c_str()));
  ASSERT_TRUE(loaded);
  // 72 pixels: although a caption was given, no room is left for it.
  EXPECT_EQ(loaded->h, 4 + 64 + 4);
}

}  // namespace
