// The picture cache across purges: what it keeps within its budget, in which order it lets go,
// a file written anew read anew once forgotten, a budget of 0 keeping nothing, and a cache that
// lets pixels go once its drawer has made its texture of them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/basics/Files.hpp"
#include "engine/media/Textures.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

constexpr int kSide = 16;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;  // each test picture, decoded

struct PictureCache : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  Files files{assets, assets};

  void TearDown() override { std::filesystem::remove_all(assets); }

  // A square picture in one colour, `side` pixels wide.
  void write(const std::string& name, Uint8 red, int side = kSide) {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, red, 0, 0, 255));
    IMG_SavePNG(picture, (assets / name).c_str());
    SDL_FreeSurface(picture);
  }
  static Uint8 redOf(SDL_Surface* picture) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(*static_cast<Uint32*>(picture->pixels), picture->format, &r, &g, &b, &a);
    return r;
  }
  // Which of `names` the cache holds decoded.
  static std::vector<std::string> held(const Textures& textures,
                                       const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names)
      if (textures.holdsPixelsOf(name)) out.push_back(name);
    return out;
  }
};

TEST_F(PictureCache, KeepsWhatWasAskedForWithinTheBudgetAndLetsTheLeastRecentGoFirst) {
  const std::vector<std::string> names = {"a.png", "b.png", "c.png", "d.png", "e.png"};
  for (const std::string& name : names) write(name, 10);
  Textures textures(files, {.budgetBytes = 3 * kPictureBytes, .decodeThreads = 0});
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) textures.picture(name);
  // In use until the purge: held beyond the budget, as a scene showing them needs.
  EXPECT_EQ(textures.decodedBytes(), 4 * kPictureBytes);
  textures.purge();
  EXPECT_EQ(held(textures, names), (std::vector<std::string>{"b.png", "c.png", "d.png"}));
  // A kept picture asked for again comes from memory; a new one pushes out the least recent
  // of those not in use.
  textures.picture("b.png");
  textures.picture("e.png");
  EXPECT_EQ(held(textures, names), (std::vector<std::string>{"b.png", "d.png", "e.png"}));
  EXPECT_EQ(textures.decodedBytes(), 3 * kPictureBytes);
}

TEST_F(PictureCache, AKeptPictureIsNotReadAgainButAForgottenOneIs) {
  write("photo.png", 10);
  Textures textures(files, {.budgetBytes = 4 * kPictureBytes, .decodeThreads = 0});
  SDL_Surface* first = textures.picture("photo.png");
  ASSERT_NE(first, nullptr);
  const std::uint64_t generation = textures.generation();
  textures.purge();
  EXPECT_GT(textures.generation(), generation);  // drawers still let their textures go
  write("photo.png", 200, 2 * kSide);
  EXPECT_EQ(textures.picture("photo.png"), first);
  EXPECT_EQ(textures.size("photo.png"), (Size{kSide, kSide}));
  const std::uint64_t beforeForget = textures.generation();
  textures.forget("photo.png");
  EXPECT_GT(textures.generation(), beforeForget);
  SDL_Surface* again = textures.picture("photo.png");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->w, 2 * kSide);
  EXPECT_EQ(redOf(again), 200);
}

TEST_F(PictureCache, APicturesSizeIsReadFromItsHeaderOnceAcrossPurgesUntilForgotten) {
  write("sized.png", 10);
  Textures textures(files, {.decodeThreads = 0});
  EXPECT_EQ(textures.size("sized.png"), (Size{kSide, kSide}));
  textures.purge(Textures::Keep::Nothing);
  EXPECT_EQ(textures.cachedCount(), 0u);
  // The file is not opened again: a scene built anew knows its pictures' sizes.
  write("sized.png", 10, 2 * kSide);
  EXPECT_EQ(textures.size("sized.png"), (Size{kSide, kSide}));
  EXPECT_EQ(textures.cachedCount(), 1u);
  textures.forget("sized.png");
  EXPECT_EQ(textures.size("sized.png"), (Size{2 * kSide, 2 * kSide}));
}

TEST_F(PictureCache, WhatIsKeptAndHowMuch) {
  struct Case {
    const char* what;
    std::size_t budget;
    Textures::Keep keep;
    int purges;  // with the picture asked for before the first only
    std::size_t heldBytes;
  };
  const std::vector<Case> cases = {
      {"a budget of 0 keeps nothing across a purge", 0, Textures::Keep::WithinBudget, 1, 0},
      {"a picture larger than the budget is not kept", kPictureBytes - 1,
       Textures::Keep::WithinBudget, 1, 0},
      {"a picture in use is kept across one purge", kPictureBytes, Textures::Keep::WithinBudget, 1,
       kPictureBytes},
      {"one not asked for between two purges goes at the second", 8 * kPictureBytes,
       Textures::Keep::WithinBudget, 2, 0},
      {"a purge for memory keeps nothing", 8 * kPictureBytes, Textures::Keep::Nothing, 1, 0},
  };
  for (const Case& c : cases) {
    write("one.png", 10);
    Textures textures(files, {.budgetBytes = c.budget, .decodeThreads = 0});
    ASSERT_NE(textures.picture("one.png"), nullptr) << c.what;
    EXPECT_EQ(textures.decodedBytes(), kPictureBytes) << c.what;  // in use: held, whatever
    for (int i = 0; i < c.purges; ++i) textures.purge(c.keep);
    EXPECT_EQ(textures.decodedBytes(), c.heldBytes) << c.what;
    // Once let go, the file is read again: a file changed meanwhile shows as it is now.
    write("one.png", 99);
    EXPECT_EQ(redOf(textures.picture("one.png")), c.heldBytes == 0 ? 99 : 10) << c.what;
  }
}

// A drawer that makes a texture of each picture keeps it across purges while the picture is
// held; the pixels themselves go once it says the texture is made, and not before.
TEST_F(PictureCache, WithoutKeepingPixelsAPictureStaysHeldForItsDrawerAndIsDecodedAnewWhenAsked) {
  write("a.png", 10);
  write("b.png", 20);
  Textures textures(files,
                    {.budgetBytes = 4 * kPictureBytes, .decodeThreads = 0, .keepPixels = false});
  SDL_Surface* a = textures.picture("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(redOf(a), 10);
  const std::uint64_t number = textures.decodeNumber("a.png");
  ASSERT_NE(textures.picture("b.png"), nullptr);
  EXPECT_TRUE(textures.holdsPixelsOf("a.png"));  // its texture is not made yet
  textures.textureMade("a.png");
  EXPECT_FALSE(textures.holdsPixelsOf("a.png"));
  EXPECT_TRUE(textures.holdsPixelsOf("b.png"));
  EXPECT_EQ(textures.decodedBytes(), 2 * kPictureBytes);  // the budget counts them still
  EXPECT_EQ(textures.size("a.png"), (Size{kSide, kSide}));

  textures.textureMade("b.png");
  textures.purge();
  EXPECT_FALSE(textures.holdsPixelsOf("b.png"));
  EXPECT_TRUE(textures.stillHeld("a.png", number));
  EXPECT_EQ(textures.decodedBytes(), 2 * kPictureBytes);

  // Asked for again, it is read from the file as it is now, as a new decode.
  write("a.png", 99);
  SDL_Surface* again = textures.picture("a.png");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(redOf(again), 99);
  EXPECT_FALSE(textures.stillHeld("a.png", number));
  EXPECT_EQ(textures.decodedBytes(), 2 * kPictureBytes);
}

// A drawer may take a picture and make its texture frames later (the work ahead, a texture
// filled a band of rows a frame): whatever else it asks for meanwhile, across a purge too, the
// pixels it was handed stay, and are not decoded again.
TEST_F(PictureCache, WithoutKeepingPixelsAPictureHandedOutKeepsItsPixelsUntilItsTextureIsMade) {
  write("a.png", 10);
  write("b.png", 20);
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "asked for");
    Textures textures(
        files,
        {.budgetBytes = 4 * kPictureBytes, .decodeThreads = ahead ? 1u : 0u, .keepPixels = false});
    SDL_Surface* a = nullptr;
    if (ahead) {
      textures.decodeAhead({{"a.png"}});
      while ((a = textures.pictureIfDecoded("a.png")) == nullptr) SDL_Delay(1);
    } else {
      a = textures.picture("a.png");
    }
    ASSERT_NE(a, nullptr);
    const std::uint64_t number = textures.decodeNumber("a.png");
    ASSERT_NE(textures.picture("b.png"), nullptr);
    EXPECT_EQ(textures.pictureIfDecoded("b.png"), textures.picture("b.png"));
    textures.purge();
    EXPECT_TRUE(textures.holdsPixelsOf("a.png"));
    EXPECT_EQ(textures.picture("a.png"), a);
    EXPECT_EQ(textures.decodeNumber("a.png"), number);
    EXPECT_EQ(redOf(a), 10);
  }
}

// A picture handed over for a file just written from it takes the place of the one held, is
// counted as a decoded one, and is what the file gives until it is forgotten; handing over
// nothing only forgets.
TEST_F(PictureCache, APictureHandedOverForAWrittenFileReplacesTheHeldOneUntilForgotten) {
  for (const bool keepPixels : {true, false}) {
    SCOPED_TRACE(keepPixels ? "keeping pixels" : "letting pixels go");
    write("photo.png", 10);
    write("other.png", 20);
    Textures textures(
        files, {.budgetBytes = 8 * kPictureBytes, .decodeThreads = 0, .keepPixels = keepPixels});
    ASSERT_NE(textures.picture("photo.png"), nullptr);
    const std::uint64_t generation = textures.generation();
    PictureRef written(SDL_CreateRGBSurfaceWithFormat(0, 2 * kSide, 2 * kSide, 32, kPictureFormat));
    SDL_FillRect(written.get(), nullptr, SDL_MapRGBA(written->format, 200, 0, 0, 255));
    SDL_Surface* handedOver = written.get();
    textures.holdWritten("photo.png", std::move(written));
    EXPECT_GT(textures.generation(), generation);  // drawers let the older texture go
    EXPECT_EQ(textures.decodedBytes(), 4 * kPictureBytes);
    EXPECT_EQ(textures.size("photo.png"), (Size{2 * kSide, 2 * kSide}));
    ASSERT_EQ(textures.picture("photo.png"), handedOver);  // the file is not read
    EXPECT_EQ(redOf(handedOver), 200);
    ASSERT_NE(textures.picture("other.png"), nullptr);
    EXPECT_EQ(textures.decodedBytes(), 5 * kPictureBytes);

    textures.forget("photo.png");
    EXPECT_EQ(textures.decodedBytes(), kPictureBytes);
    SDL_Surface* read = textures.picture("photo.png");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, kSide);
    EXPECT_EQ(redOf(read), 10);

    textures.holdWritten("photo.png", nullptr);
    EXPECT_FALSE(textures.holdsPixelsOf("photo.png"));
    EXPECT_EQ(textures.decodedBytes(), kPictureBytes);
  }
}

TEST_F(PictureCache, TheSameFilesAreKnownAfterAPurgeWhateverTheBudget) {
  write("shown.png", 10);
  write("sized.png", 20);
  for (const std::size_t budget : {std::size_t{0}, 8 * kPictureBytes}) {
    Textures textures(files, {.budgetBytes = budget, .decodeThreads = 0});
    textures.picture("shown.png");
    textures.size("sized.png");
    textures.size("missing.png");
    EXPECT_EQ(textures.cachedCount(), 3u) << budget;
    textures.purge();
    EXPECT_EQ(textures.cachedCount(), 0u) << budget;
  }
}

// Pictures let go of have their pixels freed on a worker, one picture's a frame, when the cache
// has decoding threads and is asked to, else at once; a picture someone else holds as well keeps
// its pixels whole, what is decoded again after a purge shows the file as it is now, and the
// cache's end frees what is still waiting.
TEST_F(PictureCache, APictureLetGoOfKeepsItsPixelsForAnotherHolderAndIsDecodedAnewWhenAsked) {
  struct Case {
    unsigned threads;
    bool acrossFrames;
  };
  for (const Case c : {Case{0, true}, Case{2, false}, Case{2, true}}) {
    SCOPED_TRACE(testing::Message() << c.threads << " threads, across frames " << c.acrossFrames);
    const bool later = c.threads > 0 && c.acrossFrames;
    write("a.png", 10);
    write("b.png", 20);
    write("c.png", 30);
    Textures textures(files, {.budgetBytes = 0,
                              .decodeThreads = c.threads,
                              .keepPixels = false,
                              .freePixelsAcrossFrames = c.acrossFrames});
    SDL_Surface* shared = textures.picture("a.png");
    ++shared->refcount;  // held as a photo's writer holds its picture
    textures.decodeAhead({{"b.png"}});
    textures.picture("c.png");
    textures.textureMade("c.png");  // its pixels go
    textures.purge(Textures::Keep::Nothing);
    EXPECT_EQ(textures.decodedBytes(), 0u);
    // b.png's decode ahead may not have come back: let go of on its worker then.
    const std::size_t waiting = textures.pixelsToFree();
    if (!later)
      EXPECT_EQ(waiting, 0u);
    else
      EXPECT_GE(waiting, 1u);  // c.png's pixels went with its texture made; a.png is shared
    for (std::size_t left = waiting; left > 0; --left) {
      textures.freeSomePixels();  // one a frame
      EXPECT_EQ(textures.pixelsToFree(), left - 1);
    }
    EXPECT_EQ(redOf(shared), 10);
    write("a.png", 40);
    write("b.png", 50);
    EXPECT_EQ(redOf(textures.picture("a.png")), 40);
    EXPECT_EQ(redOf(textures.picture("b.png")), 50);
    textures.forget("a.png");
    EXPECT_EQ(redOf(shared), 10);
    SDL_FreeSurface(shared);
    // The new a.png's pixels are left to the cache's end to free.
    EXPECT_EQ(textures.pixelsToFree(), later ? 1u : 0u);
  }
}

}  // namespace
