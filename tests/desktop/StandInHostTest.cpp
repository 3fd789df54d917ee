// The stand-in host app: the banner answer a second later, the banner strip's state, the
// advertisement lines, and the photo copied into the gallery.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/SettingsKeys.hpp"
#include "bridge/NDKHelper.hpp"
#include "bridge/SendMessageWithParams.hpp"
#include "platform/desktop/StandInHost.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using desktop::StandInHost;
using testing_support::TestEngine;

namespace {

struct HostTest : ::testing::Test {
  TestEngine engine;
  std::filesystem::path gallery = engine.writable() / "Pictures" / "Panfable";
  std::ostringstream lines;
  StandInHost* host = nullptr;

  void SetUp() override {
    auto channel = std::make_unique<StandInHost>(
        StandInHost::Config{64, engine.writable() / "GalleryImageName.png", gallery}, lines);
    // The plain pointer has to be taken before the move below empties the unique_ptr. From then on
    // the engine's host owns the object and this fixture only borrows it.
    host = channel.get();
    engine->host().setChannel(std::move(channel));
    engine->host().setReceiver(&NDKHelper::ReceiveMessage);
  }

  // Frames as the desktop loop runs them: the host's due answers between frames.
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Answers are handed out with the time at the start of the frame, before the clock moves on,
      // so an answer that falls due during a frame is delivered at the start of the next one.
      host->answerDue(engine->host(), engine->stage().now());
      engine->stage().advanceFrame();
    }
  }

  std::vector<std::string> bridgeLines() {
    return testing_support::briefLines(engine.events(), {"bridge"});
  }

  std::vector<std::filesystem::path> galleryFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code the iterator becomes the end iterator when the folder is missing, so the
    // result is an empty list and not an exception. Directory order is unspecified, hence the
    // sort.
    for (const auto& entry : std::filesystem::directory_iterator(gallery, ec))
      files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  void writePhoto(const std::string& bytes) {
    // Each call replaces the previous photo, and the temporary stream is closed by the end of the
    // statement, so savePhoto finds the whole file.
    std::ofstream(engine.writable() / "GalleryImageName.png", std::ios::binary) << bytes;
  }
};

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(HostTest, AnswersABannerRequestOneSecondOfGameTimeLater) {
  // The request is made at 3/30 s and is due at 33/30 s. The next 30 rounds ask for answers at
  // 3/30 to 32/30 s, so only the 31st round, at 33/30 s, delivers one.
  runFrames(3);
  SendMessageWithParams("loadAdMobBanner");
  runFrames(30);  // the answer is due after the 30th frame, not before
  EXPECT_FALSE(engine->settings().getBool(kScaleY, false));
  EXPECT_EQ(engine->settings().getInt(kAdData, 0), 0);
  runFrames(1);
  EXPECT_TRUE(engine->settings().getBool(kScaleY, false));
  EXPECT_EQ(engine->settings().getInt(kAdData, 0), 64);
  // The game's own reply to the answer reaches the host too.
  EXPECT_EQ(bridgeLines(),
            (std::vector<std::string>{"bridge {\"calling_method_name\":\"loadAdMobBanner\"}",
                                      "bridge {\"calling_method_name\":\"hideAd\"}"}));
  EXPECT_EQ(lines.str(), "host: loading a banner\nhost: banner loaded, 64 pixels high\n");
  runFrames(60);
  // The count includes the game's hideAd reply, so neither a repeated answer nor a further
  // exchange follows in the next two seconds.
  EXPECT_EQ(bridgeLines().size(), 2u);  // answered once
}

TEST_F(HostTest, AnswersNothingOutsideTheFrameLoop) {
  SendMessageWithParams("loadAdMobBanner", BridgeValue::Dictionary{{"bundleid", "loadADMob"}});
  // This advances the game without calling answerDue, so the request stays unanswered although
  // five seconds pass.
  engine.run(5);
  EXPECT_FALSE(engine->settings().getBool(kScaleY, false));
}

TEST_F(HostTest, EachBannerRequestGetsItsAnswer) {
  SendMessageWithParams("loadAdMobBanner");
  runFrames(15);
  SendMessageWithParams("loadAdMobBanner", BridgeValue::Dictionary{{"bundleid", "loadADMob"}});
  // By now 31 rounds have run since the first request, enough for its answer at round 31. The
  // second request came 15 rounds later and is answered at round 46, the last one of the next
  // runFrames. Each answer writes two settings, which makes four in the end.
  runFrames(16);
  EXPECT_EQ(testing_support::briefLines(engine.events(), {"set"}),
            (std::vector<std::string>{"set adData 64", "set scaleY true"}));
  runFrames(15);
  EXPECT_EQ(testing_support::briefLines(engine.events(), {"set"}).size(), 4u);
}

TEST_F(HostTest, ShowAdAndHideAdShowAndHideTheStrip) {
  EXPECT_FALSE(host->bannerShown());
  SendMessageWithParams("showAd");
  EXPECT_TRUE(host->bannerShown());
  // Repeating a state that already holds prints nothing, so four requests give two lines. The
  // height stays 64 even while the strip is hidden.
  SendMessageWithParams("showAd");
  SendMessageWithParams("hideAd");
  EXPECT_FALSE(host->bannerShown());
  SendMessageWithParams("hideAd");
  EXPECT_EQ(host->bannerHeight(), 64);
  EXPECT_EQ(lines.str(), "host: banner shown\nhost: banner hidden\n");
}

TEST_F(HostTest, LogsAdvertisementRequestsAndNamesWhatItDoesNotKnow) {
  SendMessageWithParams("loadAdMobInterstitial",
                        BridgeValue::Dictionary{{"bundleid", "loadADMob"}});
  SendMessageWithParams("callChartBoostInterAd");
  SendMessageWithParams("callUnityAd10");
  SendMessageWithParams("makeCoffee");
  // Goes straight to the host, since SendMessageWithParams would wrap the text in a well-formed
  // message.
  engine->host().send("not json");
  EXPECT_EQ(lines.str(),
            "host: interstitial advertisement requested (loadAdMobInterstitial)\n"
            "host: interstitial advertisement requested (callChartBoostInterAd)\n"
            "host: video advertisement requested (callUnityAd10)\n"
            "host: no such request makeCoffee\n"
            "host: unreadable message not json\n");
  EXPECT_FALSE(host->bannerShown());
}

TEST_F(HostTest, SavesEachPhotoUnderATimeStampedNameOfItsOwn) {
  writePhoto("first photo");
  SendMessageWithParams("savePhoto");
  writePhoto("second photo");
  SendMessageWithParams("savePhoto");
  const auto files = galleryFiles();
  ASSERT_EQ(files.size(), 2u);
  // The optional number before the extension allows for two photos saved within the same second,
  // which would otherwise share a name.
  const std::regex name(R"(Panfable-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.png)");
  std::set<std::string> saved;
  for (const auto& file : files) {
    EXPECT_TRUE(std::regex_match(file.filename().string(), name)) << file;
    saved.insert(contents(file));
    EXPECT_NE(lines.str().find("host: photo saved to " + file.string() + "\n"), std::string::npos);
  }
  // Comparing the contents as a set shows that neither photo overwrote the other, whatever order
  // the names sort in.
  EXPECT_EQ(saved, (std::set<std::string>{"first photo", "second photo"}));
}

TEST_F(HostTest, APhotoThatCannotBeSavedIsReportedAndLeavesNothing) {
  SendMessageWithParams("savePhoto");  // the game has written no photo
  EXPECT_TRUE(galleryFiles().empty());
  EXPECT_NE(lines.str().find("host: cannot save the photo: there is no "), std::string::npos);

  writePhoto("photo");
  // The parent must exist before a plain file can be put at the gallery's own path, where it stops
  // a folder of that name from being created.
  std::filesystem::create_directories(gallery.parent_path());
  std::ofstream(gallery) << "a file where the gallery folder should be";
  lines.str("");
  SendMessageWithParams("savePhoto");
  EXPECT_EQ(lines.str().rfind("host: cannot save the photo in " + gallery.string(), 0), 0u)
      << lines.str();
  // Only the blocking file may remain beside the gallery path, so a failed save leaves no partial
  // copy there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gallery.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
