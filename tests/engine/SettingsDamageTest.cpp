// The settings store facing a damaged, strange or locked file, a planted link and a disk that
// refuses writes: it keeps what it can, never hangs or writes through a link, leaves what it
// cannot open alone, and says so once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/basics/Settings.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

struct DamagedSettings : ::testing::Test {
  testing_support::TestEngine engine;  // its trace hears the log lines
  std::filesystem::path folder = testing_support::makeTempFolder();
  std::filesystem::path file = folder / "settings.json";
  std::filesystem::path aside = folder / "settings.json.unreadable-1";

  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(folder);
  }
  std::vector<std::string> logs() const {
    std::vector<std::string> texts;
    for (const auto& e : engine.events("log"))
      if (e.text("text").starts_with("settings: ")) texts.push_back(e.text("text"));
    return texts;
  }
};

struct DamageCase {
  const char* text;
  std::map<std::string, Settings::Value> kept;
};

TEST_F(DamagedSettings, EveryReadableValueIsKeptAndTheFileSetAside) {
  using V = Settings::Value;
  const std::vector<DamageCase> cases = {
      {R"({"a":true,"list":[1,2],"b":3,"none":null,"c":"x"})",
       {{"a", V{true}}, {"b", V{std::int64_t{3}}}, {"c", V{std::string("x")}}}},
      {R"({"a":true,"b":2.5,"c":"cut off he)", {{"a", V{true}}, {"b", V{2.5}}}},
      {R"({"a":1, "b": garbage, "c": 3})", {{"a", V{std::int64_t{1}}}}},
      {"\x89PNG not a store at all", {}},
  };
  for (const DamageCase& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::ofstream(file) << c.text;
    { Settings store(file, engine->trace()); }  // what it kept, it writes back as it closes
    EXPECT_EQ(bytesOf(aside), c.text);
    std::map<std::string, Settings::Value> written;
    if (!c.kept.empty()) {
      EXPECT_TRUE(Settings::parse(bytesOf(file), written)) << c.text;
    }
    EXPECT_EQ(written, c.kept) << c.text;
  }
  EXPECT_EQ(logs().size(), cases.size());
}

}  // namespace

namespace {

// Neither a pipe nor a device nor a huge file is read: each is set aside and the store starts
// empty, at once.
TEST_F(DamagedSettings, OnlyARegularFileOfBoundedSizeIsRead) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { std::filesystem::create_directory(file); }},
      {"a file over the limit",
       [&] {
         std::ofstream(file) << "{\"a\":\"" << std::string(Settings::kMostStoreBytes, 'x') << "\"}";
       }},
  };
  for (const auto& [what, make] : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    make();
    Settings store(file, engine->trace());
    EXPECT_EQ(store.getString("a", "default"), "default") << what;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << what;
    store.setBool("fresh", true);
    store.flush();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << what;
  }
}

// A file the game may not open is someone else's business: the store runs on defaults in
// memory and never replaces it.
TEST_F(DamagedSettings, AFileThatCannotBeOpenedIsLeftAsItIs) {
  std::ofstream(file) << R"({"soundState":false})";
  std::filesystem::permissions(file, std::filesystem::perms::none);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  // Permissions bind only an ordinary user; a root run takes one's identity meanwhile.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::seteuid(65534), 0);
  }
  {
    Settings store(file, engine->trace());
    EXPECT_TRUE(store.getBool("soundState", true));
    store.setBool("soundState", true);
    EXPECT_TRUE(store.getBool("soundState", false));
    store.flush();
  }
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  EXPECT_EQ(bytesOf(file), R"({"soundState":false})");
  EXPECT_FALSE(std::filesystem::exists(aside));
  ASSERT_EQ(logs().size(), 1u);
  EXPECT_NE(logs()[0].find("cannot open"), std::string::npos) << logs()[0];
}

// A link planted where the next version is written, before the start or during the run, is
// replaced; what it points to is never written.
TEST_F(DamagedSettings, APlantedLinkForTheNextVersionIsNotWrittenThrough) {
  const std::filesystem::path target = folder / "elsewhere";
  const std::filesystem::path writing = folder / "settings.json.writing";
  std::ofstream(target) << "untouched";
  std::filesystem::create_symlink(target, writing);
  Settings store(file, engine->trace());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(writing)));
  std::filesystem::create_symlink(target, writing);
  store.setInt("adData", 5);
  store.flush();
  EXPECT_EQ(bytesOf(target), "untouched");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(writing)));
  Settings again(file, engine->trace());
  EXPECT_EQ(again.getInt("adData", 0), 5);
}

// While the file cannot be written, the frame's flush tries less and less often and the
// failure is logged once; once it can be written again, it is, within a few seconds.
TEST_F(DamagedSettings, FailingWritesAreTriedAgainLessOftenAndLoggedOnce) {
  const std::filesystem::path inner = folder / "inner";
  std::filesystem::create_directory(inner);
  Settings store(inner / "settings.json", engine->trace());
  std::filesystem::remove_all(inner);
  store.setBool("statusExit", true);
  for (int frame = 0; frame < 3000; ++frame) store.flushWhenDue();
  EXPECT_EQ(logs().size(), 1u);
  std::filesystem::create_directory(inner);
  store.flushWhenDue();
  EXPECT_FALSE(std::filesystem::exists(inner / "settings.json")) << "no try on every frame";
  for (int frame = 0; frame < 256; ++frame) store.flushWhenDue();
  EXPECT_TRUE(std::filesystem::exists(inner / "settings.json"));
  store.setBool("statusExit", false);
  std::filesystem::remove_all(inner);
  for (int frame = 0; frame < 10; ++frame) store.flushWhenDue();
  EXPECT_EQ(logs().size(), 2u) << "a new run of failures has its own line";
}

}  // namespace
