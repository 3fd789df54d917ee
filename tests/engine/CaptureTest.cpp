// Screen capture: the PNG it writes, when it completes, and failures that leave no file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/media/Canvas.hpp"
#include "engine/motion/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "support/FileSizeLimit.hpp"
#include "support/TestEngine.hpp"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Shot {
  bool called = false;
  bool ok = false;
  std::string path;
};

struct Capturing : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  TestEngine engine{[this] {
    TestEngine::Options options;
    options.assets = assets;
    options.frame = {480, 320};
    return options;
  }()};
  Ref<Layer> layer = Layer::create();
  Shot shot;

  ~Capturing() override { std::filesystem::remove_all(assets); }

  void SetUp() override {
    // A real 10 x 10 green picture, and a placeholder block in red.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    IMG_SavePNG(green, (assets / "green.png").c_str());
    SDL_FreeSurface(green);
    Ref<Sprite> picture = Sprite::create("green.png");
    picture->setPosition({100, 100});
    picture->setScale(10);  // 100 x 100 points
    layer->addChild(picture);
    Ref<Sprite> block = Sprite::create();
    block->setContentSize({200, 200});
    block->setPosition({700, 400});
    block->setPlaceholderColour({255, 0, 0, 255});
    layer->addChild(block);
    engine->stage().runFirst(Scene::holding(layer));
  }
  Capture::Done recorder() {
    return [this](bool ok, const std::string& path) { shot = {true, ok, path}; };
  }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine.writable()))
      if (entry.path().filename() != "settings.json") names.push_back(entry.path().filename());
    return names;
  }
};

SDL_Color pixel(SDL_Surface* surface, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  Uint32 value = 0;
  std::memcpy(&value, static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, 4);
  SDL_Color c;
  SDL_GetRGBA(value, rgba->format, &c.r, &c.g, &c.b, &c.a);
  SDL_FreeSurface(rgba);
  return c;
}

TEST_F(Capturing, WritesWhatIsDrawnAndCompletesOnTheNextFrame) {
  engine->capture().request("GalleryImageName.png", recorder());
  EXPECT_FALSE(shot.called);
  EXPECT_TRUE(files().empty());
  engine->stage().advanceFrame();
  ASSERT_TRUE(shot.called);
  EXPECT_TRUE(shot.ok);
  EXPECT_EQ(shot.path, (engine.writable() / "GalleryImageName.png").string());

  SDL_Surface* image = IMG_Load(shot.path.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 480);
  EXPECT_EQ(image->h, 320);
  const SDL_Color green = pixel(image, 50, 270);   // design (100, 100)
  const SDL_Color red = pixel(image, 350, 120);    // design (700, 400)
  const SDL_Color black = pixel(image, 240, 160);  // design (480, 320)
  SDL_FreeSurface(image);
  EXPECT_EQ((std::array<int, 3>{green.r, green.g, green.b}), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ((std::array<int, 3>{red.r, red.g, red.b}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ((std::array<int, 3>{black.r, black.g, black.b}), (std::array<int, 3>{0, 0, 0}));

  const auto events = engine.events();
  std::vector<std::string> kinds;
  for (const auto& e : events)
    if (e.kind == "capture" || e.kind == "captured")
      kinds.push_back(e.toJson().substr(e.toJson().find("\"ev\"")));
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       R"("ev":"capture","file":"GalleryImageName.png"})",
                       R"("ev":"captured","ok":true,"path":")" + shot.path + "\"}"}));
}

// The writer runs beside frames that decode and draw pictures; the completion comes on the
// main thread with the file whole, and the picture is the stage as it stood at the request.
TEST_F(Capturing, ThreadWritesWhileFramesDrawAndCompletesOnTheMainThreadWithTheFileWhole) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id completedOn;
  engine->capture().request("shot.png", [&](bool ok, const std::string& path) {
    completedOn = std::this_thread::get_id();
    shot = {true, ok, path};
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 480);
    const SDL_Color red = pixel(image, 350, 120);
    EXPECT_EQ((std::array<int, 3>{red.r, red.g, red.b}), (std::array<int, 3>{255, 0, 0}));
    SDL_FreeSurface(image);
  });
  Ref<Sprite> cover = Sprite::create("green.png");  // after the request: not in the picture
  cover->setPosition({700, 400});
  cover->setScale(30);
  layer->addChild(cover);
  Canvas canvas(engine->textures(), engine->screen());
  engine->textures().purge();
  canvas.drawStage(engine->stage());
  engine->stage().advanceFrame();
  ASSERT_TRUE(shot.called);
  EXPECT_TRUE(shot.ok);
  EXPECT_EQ(completedOn, main);
}

SDL_Surface* solid(std::array<Uint8, 3> rgb) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, rgb[0], rgb[1], rgb[2]));
  return picture;
}

std::array<int, 3> colourAt(const std::string& file, int x, int y) {
  SDL_Surface* image = IMG_Load(file.c_str());
  if (image == nullptr) return {-1, -1, -1};
  const SDL_Color seen = pixel(image, x, y);
  SDL_FreeSurface(image);
  return {seen.r, seen.g, seen.b};
}

// A runner's own drawing makes the photo, its picture given at once or taken later; when it
// fails, the canvas draws that photo.
TEST_F(Capturing, ARunnersDrawerMakesThePhotoAndACanvasStandsInWhenItFails) {
  enum class Drawer { GivesThePicture, LeavesItToBeTaken, Fails };
  struct Case {
    Drawer drawer;
    std::array<int, 3> atTheGreenPicture;
  };
  for (const Case& c :
       {Case{Drawer::GivesThePicture, {0, 0, 255}}, Case{Drawer::LeavesItToBeTaken, {0, 0, 255}},
        Case{Drawer::Fails, {0, 255, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.drawer));
    int drawn = 0;
    engine->capture().drawWith([&](const Stage&) {
      ++drawn;
      Capture::Drawn result;
      if (c.drawer == Drawer::GivesThePicture) result.picture = solid({0, 0, 255});
      if (c.drawer == Drawer::LeavesItToBeTaken)
        result.takeLater = [] { return solid({0, 0, 255}); };
      return result;
    });
    shot = {};
    engine->capture().request("shot.png", recorder());
    engine->stage().advanceFrame();
    ASSERT_TRUE(shot.ok);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(colourAt(shot.path, 50, 270), c.atTheGreenPicture);  // design (100, 100)
  }
  int saidSo = 0;
  for (const auto& e : engine.events("log"))
    saidSo += e.text("text") == "capture: the runner cannot draw the photo; drawing it off-screen";
  EXPECT_EQ(saidSo, 1);
}

// A picture left to be taken is taken at the end of the frame after the request, not in the
// request's own, and before the drawer draws the next photo: a drawer keeping one picture for
// photos never has one drawn over before it is read. Each photo is what was drawn for it.
TEST_F(Capturing, APictureLeftToBeTakenIsTakenOnTheNextFrameAndBeforeTheNextDrawing) {
  std::vector<std::string> steps;
  std::array<Uint8, 3> kept{};  // the drawer's one picture
  std::vector<std::array<Uint8, 3>> colours = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}};
  engine->capture().drawWith([&](const Stage&) {
    kept = colours[steps.size() % colours.size()];
    steps.push_back("draw");
    return Capture::Drawn{nullptr, [&] {
                            steps.push_back("take");
                            return solid(kept);
                          }};
  });
  std::vector<Shot> shots(3);
  const auto into = [&](Shot& s) {
    return [&s](bool ok, const std::string& path) { s = {true, ok, path}; };
  };
  layer->runAction(sequence({wait(kFrameSeconds), call([&] {
                               engine->capture().request("a.png", into(shots[0]));
                               engine->capture().request("b.png", into(shots[1]));
                             })}));
  engine->stage().advanceFrame();  // the requests come in this frame
  EXPECT_EQ(steps, (std::vector<std::string>{"draw", "take", "draw"}));
  engine->capture().request("c.png", into(shots[2]));  // between frames
  EXPECT_EQ(steps, (std::vector<std::string>{"draw", "take", "draw", "take", "draw"}));
  EXPECT_FALSE(shots[0].called);
  engine->stage().advanceFrame();
  EXPECT_EQ(steps.size(), 6u);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(shots[i].ok);
    const std::array<Uint8, 3> drawn = colours[2 * i % colours.size()];
    EXPECT_EQ(colourAt(shots[i].path, 240, 160),
              (std::array<int, 3>{drawn[0], drawn[1], drawn[2]}));
  }
}

// In real time a whole frame lies between a request and the taking of its picture, whether the
// request comes in a frame or between two, so that the runner has drawn and presented a frame
// meanwhile; a replayed run takes it at the next frame's end.
TEST_F(Capturing, InRealTimeAWholeFrameLiesBetweenARequestAndTheTakingOfItsPicture) {
  struct Case {
    bool realTime;
    bool inAFrame;
    int framesAfterTheRequests;
  };
  // Replayed first: a capture in real time stays so.
  for (const Case& c :
       {Case{false, false, 1}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 2}}) {
    SCOPED_TRACE(std::string(c.realTime ? "real time" : "replayed") +
                 (c.inAFrame ? ", in a frame" : ", between frames"));
    if (c.realTime) engine->capture().completeWhenWritten();
    bool taken = false;
    engine->capture().drawWith([&](const Stage&) {
      return Capture::Drawn{nullptr, [&] {
                              taken = true;
                              return solid({0, 0, 255});
                            }};
    });
    shot = {};
    const auto ask = [this] { engine->capture().request("shot.png", recorder()); };
    if (c.inAFrame) {
      layer->runAction(sequence({wait(kFrameSeconds), call(ask)}));
      engine->stage().advanceFrame();  // the call runs in this frame
    } else {
      ask();
    }
    int frames = 0;
    while (!taken && frames < 5) {
      engine->stage().advanceFrame();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesAfterTheRequests);
    for (int frame = 0; frame < 100000 && !shot.called; ++frame) {
      engine->stage().advanceFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(shot.ok);
  }
}

// A picture lost before it is taken (the graphics library lost its textures): the photo fails
// and leaves no file.
TEST_F(Capturing, APictureLostBeforeItIsTakenFailsAndLeavesNoFile) {
  engine->capture().drawWith([](const Stage&) {
    return Capture::Drawn{nullptr, []() -> SDL_Surface* { return nullptr; }};
  });
  engine->capture().request("lost.png", recorder());
  engine->stage().advanceFrame();
  EXPECT_TRUE(shot.called);
  EXPECT_FALSE(shot.ok);
  EXPECT_TRUE(files().empty());
}

// In real time a request completes at the first frame end that finds its file whole, however
// many frames the writer takes; never in its own frame, and the next one does not wait.
TEST_F(Capturing, CompletingWhenWrittenNeverWaitsAndHandsOverAWholeFile) {
  // A large picture of noise, which takes the encoder far longer than a frame without drawing.
  constexpr int kSide = 2048;
  engine->capture().drawWith([](const Stage&) {
    SDL_Surface* noise = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24);
    Uint32 state = 12345;
    auto* bytes = static_cast<Uint8*>(noise->pixels);
    for (int i = 0; i < noise->pitch * noise->h; ++i) {
      state = state * 1103515245 + 12345;
      bytes[i] = static_cast<Uint8>(state >> 24);
    }
    return Capture::Drawn{noise, {}};
  });
  engine->capture().completeWhenWritten();
  bool wholeWhenCompleted = false;
  engine->capture().request("shot.png", [&](bool ok, const std::string& path) {
    shot = {true, ok, path};
    SDL_Surface* image = IMG_Load(path.c_str());
    wholeWhenCompleted = image != nullptr && image->w == kSide && image->h == kSide;
    SDL_FreeSurface(image);
  });
  engine->stage().advanceFrame();
  EXPECT_FALSE(shot.called);  // waiting for the writer would have completed it here
  for (int frame = 0; frame < 100000 && !shot.called; ++frame) {
    engine->stage().advanceFrame();
    if (!shot.called) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(shot.called);
  EXPECT_TRUE(shot.ok);
  EXPECT_TRUE(wholeWhenCompleted);
}

// Photos are drawn on a canvas kept from one to the next, but never over a drawing still being
// written: photos asked for one after another, each before the last is written, are each what
// the stage showed at its request.
TEST_F(Capturing, PhotosAskedForBeforeTheLastIsWrittenAreEachWhatWasDrawnForThem) {
  const std::vector<std::string> names = {"a.png", "b.png", "c.png"};
  std::vector<std::string> written;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The green picture shows in the first photo only, the red block in the last only.
    layer->children()[0]->setVisible(i == 0);
    layer->children()[1]->setVisible(i + 1 == names.size());
    engine->capture().request(names[i], [&written](bool ok, const std::string& path) {
      written.push_back(ok ? path : "");
    });
  }
  engine->stage().advanceFrame();
  ASSERT_EQ(written.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    SDL_Surface* image = IMG_Load(written[i].c_str());
    ASSERT_NE(image, nullptr);
    const SDL_Color green = pixel(image, 50, 270), red = pixel(image, 350, 120);
    SDL_FreeSurface(image);
    EXPECT_EQ(green.g, i == 0 ? 255 : 0);
    EXPECT_EQ(red.r, i + 1 == names.size() ? 255 : 0);
  }
}

// The photo lets go of each texture once drawn: a picture shown twice is drawn twice.
TEST_F(Capturing, APictureShownTwiceIsInThePhotoTwice) {
  Ref<Sprite> again = Sprite::create("green.png");
  again->setPosition({300, 500});
  again->setScale(10);
  layer->addChild(again);
  engine->capture().request("shot.png", recorder());
  engine->stage().advanceFrame();
  ASSERT_TRUE(shot.ok);
  SDL_Surface* image = IMG_Load(shot.path.c_str());
  ASSERT_NE(image, nullptr);
  // Design (100, 100) and (300, 500).
  for (const auto& [x, y] : {std::pair{50, 270}, std::pair{150, 70}}) {
    const SDL_Color seen = pixel(image, x, y);
    EXPECT_EQ((std::array<int, 3>{seen.r, seen.g, seen.b}), (std::array<int, 3>{0, 255, 0}))
        << x << ", " << y;
  }
  SDL_FreeSurface(image);
}

// The rows of two pictures in the same format are the same pixels.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0)
      return false;
  return true;
}

// A picture as a runner's drawer reads one back: red, green and blue bytes in the GL's order,
// varying across it, and a fourth byte that means nothing.
SDL_Surface* readBack() {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_XBGR8888);
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      Uint8* p = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
      p[0] = static_cast<Uint8>(x);
      p[1] = static_cast<Uint8>(y);
      p[2] = static_cast<Uint8>(x + 3 * y);
      p[3] = static_cast<Uint8>(x * y);
    }
  return picture;
}

// The photo's picture goes to the picture cache as the file's: the thumbnail drawn from it shows
// what the file decodes to without the file being read (it is changed meanwhile), and once
// forgotten the file is read as it is.
TEST_F(Capturing, ThePhotoJustWrittenShowsAsItsFileDecodesWithoutReadingIt) {
  enum class Drawer { Canvas, GivesThePicture, LeavesItToBeTaken };
  for (const Drawer drawer : {Drawer::Canvas, Drawer::GivesThePicture, Drawer::LeavesItToBeTaken}) {
    SCOPED_TRACE(static_cast<int>(drawer));
    if (drawer == Drawer::GivesThePicture)
      engine->capture().drawWith([](const Stage&) { return Capture::Drawn{readBack(), {}}; });
    if (drawer == Drawer::LeavesItToBeTaken)
      engine->capture().drawWith([](const Stage&) { return Capture::Drawn{nullptr, readBack}; });
    shot = {};
    engine->capture().request("shot.png", recorder());
    engine->stage().advanceFrame();
    ASSERT_TRUE(shot.ok);
    const std::string copy =
        (assets / (std::to_string(static_cast<int>(drawer)) + ".png")).string();
    std::filesystem::copy_file(shot.path, copy);
    std::filesystem::copy_file(assets / "green.png", shot.path,
                               std::filesystem::copy_options::overwrite_existing);

    const auto drawnAlone = [this](const std::string& file) {
      layer->removeAllChildren();
      Ref<Sprite> photo = Sprite::create(file);
      photo->setPosition({480, 320});
      // At the pixel size of the picture on this half-scale frame, so that both drawings are of
      // whole pictures: a file decoded for a sprite shown at half its size is halved.
      photo->setContentSize({photo->contentSize().width * 2, photo->contentSize().height * 2});
      layer->addChild(photo);
      Canvas canvas(engine->textures(), engine->screen());
      canvas.drawStage(engine->stage());
      return PictureRef(SDL_DuplicateSurface(canvas.surface()));
    };
    const PictureRef shown = drawnAlone(shot.path);
    const PictureRef expected = drawnAlone(copy);
    EXPECT_TRUE(samePixels(shown.get(), expected.get()));
    SDL_Surface* held = engine->textures().picture(shot.path);
    SDL_Surface* decoded = engine->textures().picture(copy);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(samePixels(held, decoded));

    engine->textures().forget(shot.path);
    SDL_Surface* read = engine->textures().picture(shot.path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 10);
  }
}

TEST_F(Capturing, SecondCaptureIsWhatAPictureOfTheFileShowsThen) {
  engine->capture().request("shot.png", recorder());
  engine->stage().advanceFrame();
  Ref<Sprite> photo = Sprite::create(shot.path);
  ASSERT_EQ(photo->contentSize(), (Size{480, 320}));
  layer->removeAllChildren();
  engine->capture().request("shot.png", recorder());
  engine->stage().advanceFrame();
  SDL_Surface* again = engine->textures().picture(shot.path);
  ASSERT_NE(again, nullptr);
  const SDL_Color where = pixel(again, 350, 120);  // the red block is gone
  EXPECT_EQ((std::array<int, 3>{where.r, where.g, where.b}), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Capturing, RequestedDuringAFrameCompletesAtTheEndOfTheNextOne) {
  layer->runAction(sequence(
      {wait(kFrameSeconds), call([this] { engine->capture().request("a.png", recorder()); })}));
  engine->stage().advanceFrame();  // the call runs in this frame
  EXPECT_FALSE(shot.called);
  engine->stage().advanceFrame();
  EXPECT_TRUE(shot.called);
}

TEST_F(Capturing, FailureReportsFalseAndLeavesNoFile) {
  std::filesystem::create_directory(engine.writable() / "taken.png");  // cannot be replaced
  for (const std::string name : {"taken.png", "../outside.png", "sub/inner.png", ""}) {
    shot = {};
    engine->capture().request(name, recorder());
    engine->stage().advanceFrame();
    EXPECT_TRUE(shot.called) << name;
    EXPECT_FALSE(shot.ok) << name;
    EXPECT_EQ(std::get<bool>(*engine.events("captured").back().field("ok")), false) << name;
  }
  EXPECT_EQ(files(), (std::vector<std::string>{"taken.png"}));
  EXPECT_FALSE(std::filesystem::exists(engine.writable().parent_path() / "outside.png"));
}

}  // namespace

namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// A photo that cannot be written whole leaves the last one as it was; a name planted where the
// partial file goes is replaced, not written through.
TEST_F(Capturing, AFullDiskKeepsThePreviousPhotoAndAPlantedLinkIsNotFollowed) {
  const std::filesystem::path photo = engine.writable() / "GalleryImageName.png";
  const std::filesystem::path elsewhere = assets / "elsewhere";
  engine->capture().request(photo.filename(), recorder());
  engine->stage().advanceFrame();
  ASSERT_TRUE(shot.ok);
  const std::string previous = bytesOf(photo);
  layer->removeAllChildren();  // the next capture would differ

  shot = {};
  {
    testing_support::FileSizeLimit full(64);
    engine->capture().request(photo.filename(), recorder());
    engine->stage().advanceFrame();
  }
  EXPECT_TRUE(shot.called);
  EXPECT_FALSE(shot.ok);
  EXPECT_EQ(bytesOf(photo), previous);
  // The picture of the file is still the previous photo's, red block and all.
  SDL_Surface* shown = engine->textures().picture(photo.string());
  ASSERT_NE(shown, nullptr);
  const SDL_Color red = pixel(shown, 350, 120);
  EXPECT_EQ((std::array<int, 3>{red.r, red.g, red.b}), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(files(), (std::vector<std::string>{"GalleryImageName.png"}));

  std::ofstream(elsewhere) << "not to be written";
  std::filesystem::create_symlink(elsewhere, photo.string() + ".part");
  shot = {};
  engine->capture().request(photo.filename(), recorder());
  engine->stage().advanceFrame();
  EXPECT_TRUE(shot.ok);
  EXPECT_EQ(bytesOf(elsewhere), "not to be written");
  EXPECT_NE(bytesOf(photo), previous);
  EXPECT_EQ(files(), (std::vector<std::string>{"GalleryImageName.png"}));
}

// A photo whose picture is still to be taken when the engine goes is written all the same, as
// one being written is.
TEST(CaptureAtTheEnd, APictureNotTakenYetIsWrittenWhenTheCaptureGoes) {
  const std::filesystem::path writable = testing_support::makeTempFolder();
  {
    TestEngine::Options options;
    options.frame = {480, 320};
    options.writable = writable;
    TestEngine engine(options);
    engine->capture().drawWith([](const Stage&) {
      return Capture::Drawn{nullptr, [] { return solid({0, 0, 255}); }};
    });
    engine->capture().request("last.png", {});
  }
  EXPECT_EQ(colourAt((writable / "last.png").string(), 10, 10), (std::array<int, 3>{0, 0, 255}));
  std::filesystem::remove_all(writable);
}

TEST(CaptureLeftovers, AKilledRunsPartialFilesGoAtStart) {
  const std::filesystem::path writable = testing_support::makeTempFolder();
  const std::filesystem::path outside = testing_support::makeTempFolder() / "kept.png";
  std::ofstream(writable / "GalleryImageName.png.part") << "half";
  std::filesystem::create_symlink(outside, writable / "other.png.part");
  std::ofstream(outside) << "kept";
  {
    TestEngine::Options options;
    options.writable = writable;
    TestEngine engine(options);
    EXPECT_FALSE(std::filesystem::exists(writable / "GalleryImageName.png.part"));
    EXPECT_FALSE(std::filesystem::is_symlink(writable / "other.png.part"));
    EXPECT_EQ(bytesOf(outside), "kept");
  }
  std::filesystem::remove_all(writable);
  std::filesystem::remove_all(outside.parent_path());
}

}  // namespace
