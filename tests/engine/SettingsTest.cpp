// The settings store: typed values, persistence, atomic files, unreadable files, threads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/basics/Settings.hpp"
#include "engine/basics/Trace.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Gives each test its own temporary folder. A store writes its values as it is destroyed; the
// stores are locals of the test bodies, so they are gone before TearDown removes the folder, and
// before the trace they were given.
struct SettingsFile : ::testing::Test {
  std::filesystem::path folder = testing_support::makeTempFolder();
  // Built from `folder`, so it has to be declared after it.
  std::filesystem::path file = folder / "settings.json";
  Trace trace;
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(SettingsFile, MissingKeysReadAsTheCallersDefault) {
  Settings s(file, trace);
  EXPECT_TRUE(s.getBool("touchState", true));
  EXPECT_EQ(s.getInt("adData", 7), 7);
  EXPECT_EQ(s.getString("adImagePath", "x"), "x");
  EXPECT_DOUBLE_EQ(s.getFloat("volume", 0.5), 0.5);
}

TEST_F(SettingsFile, TypedValuesSurviveAReopen) {
  {
    Settings s(file, trace);
    s.setBool("soundState", false);
    s.setInt("adData", 100);
    s.setFloat("gain", 1.0);
    s.setString("rulesMetaResponce", "NULL");
  }
  // Nothing called flush, so the values can only have reached the file when the first store closed
  // at the end of its block.
  Settings s(file, trace);
  EXPECT_FALSE(s.getBool("soundState", true));
  EXPECT_EQ(s.getInt("adData", 0), 100);
  EXPECT_DOUBLE_EQ(s.getFloat("gain", 0), 1.0);
  EXPECT_EQ(s.getString("rulesMetaResponce", ""), "NULL");
  // A value read as another type is the default, not a conversion.
  EXPECT_EQ(s.getInt("soundState", 3), 3);
}

TEST_F(SettingsFile, WritesReachTheTraceAsTyped) {
  // Declared before the store, so the sink's reference still holds while the store is being
  // destroyed.
  std::vector<TraceEvent> events;
  trace.addSink([&](const TraceEvent& e) { events.push_back(e); });
  Settings s(file, trace);
  s.setInt("useCase", 2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].toJson(), R"({"t":0.0,"ev":"set","key":"useCase","value":2})");
}

TEST_F(SettingsFile, StringWithANulByteSurvivesAReopenWithTheRest) {
  // The length is needed: 6 bytes, the NUL and 5 more make 12. Without it the string would end at
  // the NUL and hold only "before".
  const std::string withNul("before\0after", 12);
  {
    Settings s(file, trace);
    s.setInt("adData", 5);
    s.setString("adImagePath", withNul);
  }
  Settings s(file, trace);
  EXPECT_EQ(s.getInt("adData", 0), 5);
  EXPECT_EQ(s.getString("adImagePath", ""), withNul);
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.unreadable-1"));
}

TEST_F(SettingsFile, TruncatedFileIsSetAsideAndTheStoreStartsEmpty) {
  {
    Settings s(file, trace);
    s.setString("key", "a long enough value");
  }
  // The one value is long enough for the cut to fall before its end, which leaves no complete
  // value to keep.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  Settings s(file, trace);
  EXPECT_EQ(s.getString("key", "gone"), "gone");
  EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.unreadable-1"));
  s.setBool("fresh", true);
  s.flush();
  // Opened while `s` is still alive, so it is the flush, not the closing, that put `fresh` in the
  // file.
  Settings again(file, trace);
  EXPECT_TRUE(again.getBool("fresh", false));
}

TEST_F(SettingsFile, FlushLeavesNoTemporaryFileBehind) {
  Settings s(file, trace);
  s.setBool("a", true);
  s.flush();
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename(), "settings.json");
}

// Each write replaces the file, so a new file (a new inode) tells that one was made.
TEST_F(SettingsFile, KeysSetAgainToTheValuesTheyHaveLeaveTheFileAsItIs) {
  const auto inode = [this] {
    struct stat info {};
    // EXPECT rather than ASSERT, which returns without a value and so does not compile in a lambda
    // that returns one.
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_ino;
  };
  Settings s(file, trace);
  s.setInt("level", 1);
  s.setBool("sound", true);
  s.flush();
  const auto first = inode();
  s.setInt("level", 1);
  s.flush();
  EXPECT_EQ(inode(), first);
  // A store that only noted that some setter had changed a value would write here; what counts is
  // whether the values differ from those in the file.
  s.setInt("level", 2);
  s.setInt("level", 1);  // back before the write
  s.flush();
  EXPECT_EQ(inode(), first);
  s.setInt("level", 2);
  s.flush();
  EXPECT_NE(inode(), first);
  EXPECT_EQ(Settings(file, trace).getInt("level", 0), 2);
}

TEST_F(SettingsFile, TwoThreadsWritingTenThousandKeysEachLoseNone) {
  {
    Settings s(file, trace);
    // The prefixes keep the two threads' keys apart, so a missing key is a lost write and not an
    // overwritten one. Each thread also flushes ten times, at 0, 1000 and so on to 9000, while the
    // other is writing.
    auto writer = [&s](const std::string& prefix) {
      for (int i = 0; i < 10000; ++i) {
        s.setInt(prefix + std::to_string(i), i);
        if (i % 1000 == 0) s.flush();
      }
    };
    std::thread a(writer, "a"), b(writer, "b");
    for (int i = 0; i < 50; ++i) s.flush();  // the main thread's frame ends meanwhile
    // Both threads use `s` by reference and must end before the block destroys it.
    a.join();
    b.join();
  }
  Settings s(file, trace);
  for (int i = 0; i < 10000; ++i) {
    // The default of -1 is never written, so a lost key cannot pass for a value, not even for 0.
    ASSERT_EQ(s.getInt("a" + std::to_string(i), -1), i);
    ASSERT_EQ(s.getInt("b" + std::to_string(i), -1), i);
  }
}

TEST(SettingsParse, RejectsWhatIsNotAStore) {
  std::map<std::string, Settings::Value> out;
  // Null and a nested object are sound JSON but no type a store holds; the last text is cut off
  // inside `true`.
  for (const char* text : {"", "[1,2]", "{\"a\":null}", "{\"a\":{}}", "{\"a\":tru"}) {
    EXPECT_FALSE(Settings::parse(text, out)) << text;
    EXPECT_TRUE(out.empty());
  }
  EXPECT_TRUE(Settings::parse(R"({"a":true,"b":2,"c":2.5,"d":"x"})", out));
  EXPECT_EQ(out.size(), 4u);
}

TEST(EngineSettings, WritesReachTheDiskByTheEndOfTheFrame) {
  testing_support::TestEngine engine;
  engine->settings().setBool("statusExit", true);
  // One frame and no explicit flush: the file is read below while the engine and its own store are
  // still alive.
  engine.run(engine::kFrameSeconds);
  Trace quiet;
  Settings reopened(engine.writable() / "settings.json", quiet);
  EXPECT_TRUE(reopened.getBool("statusExit", false));
}

}  // namespace
