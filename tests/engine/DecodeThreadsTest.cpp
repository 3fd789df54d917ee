// Decoding on worker threads: the pool hands back every result, and pictures decoded ahead
// give the same pictures, log lines and trace as pictures decoded when first asked for.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/basics/WorkerPool.hpp"
#include "engine/media/Canvas.hpp"
#include "engine/media/Textures.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

TEST(WorkerPoolThreads, HandsBackEveryResultAndWhatAJobThrows) {
  std::atomic<int> ran{0};
  std::vector<std::future<int>> results;
  std::future<int> failing;
  {
    WorkerPool pool(3);
    for (int i = 0; i < 200; ++i)
      results.push_back(pool.submit([i, &ran] {
        ++ran;
        return i * i;
      }));
    failing = pool.submit([]() -> int { throw std::runtime_error("no picture"); });
  }  // the pool runs what is still queued before its threads end
  EXPECT_EQ(ran.load(), 200);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(results[i].get(), i * i);
  EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(WorkerPoolThreads, WithoutThreadsAJobRunsAtOnce) {
  WorkerPool pool(0);
  bool ran = false;
  std::future<void> done = pool.submit([&ran] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

// A job waited for now goes before those queued for later: with the one thread held busy, of
// the jobs queued meanwhile those placed at the front run first, the last placed first, then
// the others in their order.
TEST(WorkerPoolThreads, JobsPlacedAtTheFrontRunBeforeThoseQueued) {
  std::promise<void> started, release;
  std::vector<int> order;  // written by the one thread only
  WorkerPool pool(1);
  std::future<void> busy = pool.submit([&started, held = release.get_future().share()] {
    started.set_value();
    held.wait();
  });
  // The thread has taken the busy job off the queue before any other is placed on it.
  started.get_future().wait();
  std::vector<std::future<void>> jobs;
  const auto queue = [&](int name, WorkerPool::Place place) {
    jobs.push_back(pool.submit([&order, name] { order.push_back(name); }, place));
  };
  queue(1, WorkerPool::Place::Back);
  queue(2, WorkerPool::Place::Back);
  queue(4, WorkerPool::Place::Front);
  queue(3, WorkerPool::Place::Front);
  release.set_value();
  for (std::future<void>& job : jobs) job.wait();
  EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
}

// Pictures in a folder of their own: many good ones of different sizes, a file that is no
// picture, and names with no file.
struct PictureDecodeThreads : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  std::vector<std::string> names;
  // The names, each wanted whole.
  std::vector<Textures::Wanted> wanted() const {
    std::vector<Textures::Wanted> pictures;
    for (const std::string& name : names) pictures.push_back({name});
    return pictures;
  }

  void SetUp() override {
    for (int i = 0; i < 24; ++i) {
      const int side = 8 + 4 * i;
      SDL_Surface* picture =
          SDL_CreateRGBSurfaceWithFormat(0, side, side / 2, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10 * i, 255 - 10 * i, 7, 255));
      names.push_back("p" + std::to_string(i) + ".png");
      IMG_SavePNG(picture, (assets / names.back()).c_str());
      SDL_FreeSurface(picture);
    }
    std::ofstream(assets / "text.png") << "no picture at all";
    names.insert(names.begin() + 5, "text.png");
    names.insert(names.begin() + 11, "none.png");
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  TestEngine makeEngine(unsigned threads) {
    TestEngine::Options options;
    options.assets = assets;
    options.frame = {480, 320};
    PictureCacheConfig pictures;
    pictures.decodeThreads = threads;
    return TestEngine(options, pictures);
  }
  static std::vector<std::string> traceOf(const TestEngine& engine) {
    std::vector<std::string> lines;
    for (const TraceEvent& e : engine.events()) lines.push_back(e.toJson());
    return lines;
  }
};

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (a == nullptr || b == nullptr) return a == b;
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}

TEST_F(PictureDecodeThreads, AheadGivesThePicturesAndLogLinesOfDecodingWhenAsked) {
  std::vector<PictureRef> expected;
  std::vector<std::string> expectedTrace;
  {
    TestEngine whenAsked = makeEngine(0);
    for (const std::string& name : names) {
      SDL_Surface* picture = whenAsked->textures().picture(name);
      expected.emplace_back(picture != nullptr ? SDL_DuplicateSurface(picture) : nullptr);
    }
    expectedTrace = traceOf(whenAsked);
  }
  ASSERT_EQ(expectedTrace.size(), 1u);  // the file that is no picture
  TestEngine ahead = makeEngine(3);
  ahead->textures().decodeAhead(wanted());
  EXPECT_TRUE(ahead.events().empty());  // a refusal is told when the picture is asked for
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_TRUE(samePixels(ahead->textures().picture(names[i]), expected[i].get())) << names[i];
  EXPECT_EQ(traceOf(ahead), expectedTrace);
}

TEST_F(PictureDecodeThreads, AFileForgottenWhileDecodedAheadIsReadAsItIsNow) {
  TestEngine engine = makeEngine(3);
  Textures& textures = engine->textures();
  textures.decodeAhead(wanted());
  SDL_Surface* larger = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(larger, (assets / "p3.png").c_str());
  SDL_FreeSurface(larger);
  textures.forget("p3.png");
  SDL_Surface* picture = textures.picture("p3.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 64);
  // A purge lets go of what was decoded ahead and never asked for, running or done.
  textures.decodeAhead(wanted());
  textures.purge();
  EXPECT_EQ(textures.decodedBytes(), static_cast<std::size_t>(picture->pitch) * picture->h);
}

// A scene change drawn frame by frame: the incoming scene's pictures are decoded during the
// fade's first half, some pictures come and go, and one is refused.
TEST_F(PictureDecodeThreads, AFadeDrawnEveryFrameTracesAndDrawsAsWithoutThreads) {
  auto play = [this](unsigned threads, std::vector<std::string>& trace) {
    TestEngine engine = makeEngine(threads);
    Ref<Layer> first = Layer::create();
    first->addChild(Sprite::create(names[0]));
    engine->stage().runFirst(Scene::holding(first));
    Canvas canvas(engine->textures(), engine->screen());
    Ref<Layer> second = Layer::create();
    for (std::size_t i = 0; i < names.size(); ++i) {
      Ref<Sprite> sprite = Sprite::create(names[i]);
      sprite->setPosition({40.0 * (i % 12) + 20, 300.0 * (i / 12) + 100});
      if (i % 4 == 3) sprite->setVisible(false);
      if (i % 4 == 1) sprite->setPosition({2000, 100});  // off the screen until moved on
      second->addChild(sprite);
    }
    engine->textures().purge();
    engine->stage().replace(Scene::holding(second));
    for (int frame = 0; frame < 24; ++frame) {
      engine->stage().advanceFrame();
      if (frame == 18)
        for (std::size_t i = 1; i < names.size(); i += 4)
          second->children()[i]->setPosition({300, 200});
      canvas.drawStage(engine->stage());
    }
    trace = traceOf(engine);
    return PictureRef(SDL_DuplicateSurface(canvas.surface()));
  };
  std::vector<std::string> withoutThreads, withThreads;
  const PictureRef expected = play(0, withoutThreads);
  const PictureRef drawn = play(3, withThreads);
  EXPECT_EQ(withThreads, withoutThreads);
  EXPECT_TRUE(samePixels(drawn.get(), expected.get()));
  EXPECT_GT(withoutThreads.size(), 2u);  // the scene events and the refused file's line
}

}  // namespace
