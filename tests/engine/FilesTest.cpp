// Finding data files: the assets folder first, then each search folder in the order added.
#include "engine/basics/Files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "support/TestEngine.hpp"

using engine::Files;

namespace {

// Builds a small tree of files in a temporary folder for each test and looks names up in it
// through one Files object. The name both.png lies in two folders, so what it resolves to shows
// which was searched first. Tests add the search folders themselves, since the order and moment of
// adding are what they check. found() shortens each result to a path relative to the assets
// folder.
struct FindingFiles : ::testing::Test {
  std::filesystem::path assets = testing_support::makeTempFolder();
  // Built from the folder above, so it must stay declared after it.
  Files files{assets, assets / "writable"};

  void SetUp() override {
    for (const char* name :
         {"top.png", "a/inA.png", "a/both.png", "b/both.png", "b/inB.png", "b/deep/inner.png"})
      place(name);
    std::filesystem::create_directories(assets / "a" / "folder.png");  // not a file
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  void place(const std::filesystem::path& name) {
    // An ofstream does not create folders, so the parent has to exist first.
    std::filesystem::create_directories((assets / name).parent_path());
    std::ofstream(assets / name) << "x";
  }
  // Where each name is found, relative to the assets folder; "" when it is not.
  std::string found(const std::string& name) const {
    const auto path = files.resolve(name);
    return path ? path->lexically_relative(assets).string() : "";
  }
};

TEST_F(FindingFiles, TheAssetsFolderFirstThenEachSearchFolderInOrder) {
  files.addSearchFolder("a");
  files.addSearchFolder("b");
  // Names with a folder in them are tried under each search folder too, so deep/inner.png is found
  // in b. The empty name would lead to the assets folder itself, which is no file.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"top.png", "top.png"},
      {"inA.png", "a/inA.png"},
      {"both.png", "a/both.png"},
      {"inB.png", "b/inB.png"},
      {"deep/inner.png", "b/deep/inner.png"},
      {"a/inA.png", "a/inA.png"},
      {"missing.png", ""},
      {"folder.png", ""},
      {"", ""}};
  for (int pass = 0; pass < 2; ++pass)  // once looked for, then as remembered
    for (const auto& [name, where] : cases) EXPECT_EQ(found(name), where) << name;
  const std::string absolute = (assets / "b" / "inB.png").string();
  EXPECT_EQ(files.resolve(absolute), std::filesystem::path(absolute));
  // An absolute name stands for that one path: inB.png exists in b, but the search folders are not
  // tried for it.
  EXPECT_FALSE(files.resolve((assets / "inB.png").string()));
}

// What a name came to is remembered only for the folders searched then.
TEST_F(FindingFiles, AFolderAddedAfterANameWasMissedIsSearchedForIt) {
  files.addSearchFolder("a");
  // This miss must not outlive the next addSearchFolder, while the hit on both.png must still
  // favour a once b is there too.
  EXPECT_EQ(found("inB.png"), "");
  EXPECT_EQ(found("both.png"), "a/both.png");
  files.addSearchFolder("b");
  EXPECT_EQ(found("inB.png"), "b/inB.png");
  EXPECT_EQ(found("both.png"), "a/both.png");
}

TEST_F(FindingFiles, ThreadsLookingUpAtOnceAllFindTheSameFiles) {
  files.addSearchFolder("a");
  files.addSearchFolder("b");
  const std::vector<std::string> names = {"top.png", "inA.png",        "both.png",
                                          "inB.png", "deep/inner.png", "missing.png"};
  const std::vector<std::string> expected = {"top.png",   "a/inA.png",        "a/both.png",
                                             "b/inB.png", "b/deep/inner.png", ""};
  // One list for each thread, all made before the threads start, so no two threads write to the
  // same one. Only the Files object is shared.
  std::vector<std::vector<std::string>> seen(4);
  {
    // A jthread joins when destroyed, so leaving this block waits for every lookup before the
    // results are read.
    std::vector<std::jthread> threads;
    for (auto& results : seen)
      threads.emplace_back([&] {
        for (int round = 0; round < 50; ++round)
          for (const std::string& name : names) results.push_back(found(name));
      });
  }
  // Results repeat in the order of the names, six to a round: result 8 is the third name,
  // both.png, in the second round.
  for (const auto& results : seen)
    for (std::size_t i = 0; i < results.size(); ++i)
      EXPECT_EQ(results[i], expected[i % names.size()]);
}

}  // namespace
