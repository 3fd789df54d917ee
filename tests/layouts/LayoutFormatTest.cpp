// The layout formatter: every layout keeps its exact value, a second run changes nothing,
// the form is the documented one, and --check and broken files say what they find.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/basics/JsonFields.hpp"
#include "support/TestEngine.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the layout formatter as a separate process over files in a temporary folder, and judges it
// by its exit status, its two output streams and the bytes it leaves on disk. The tests first put
// layouts under `copies`, by copying real ones or through write(), then call format() and read the
// files back. Each test has its own fixture object and so its own folder, which TearDown removes
// with all that the run left in it.
struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps line endings as they are, since the tests compare files byte for byte. A file
// that cannot be opened reads as an empty string.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

struct LayoutFormat : ::testing::Test {
  fs::path folder = testing_support::makeTempFolder();
  // Built from `folder`, so it must stay declared after it. The directory itself does not exist
  // until a test writes or copies something there.
  fs::path copies = folder / "layouts";

  void TearDown() override { fs::remove_all(folder); }

  // The arguments reach the shell unquoted, so one string can hold a flag and a path, and such a
  // path must have no blanks. The output files lie beside `copies`, not in it, so a run over
  // `copies` does not meet them. The next run overwrites them, but each result already holds its
  // own text.
  Ran format(const std::string& arguments) {
    const std::string command = std::string(PANFABLE_FORMAT_LAYOUTS) + " " + arguments + " >" +
                                (folder / "out").string() + " 2>" + (folder / "err").string();
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512. A
    // shell that did not exit normally gives -1, which no exit code equals.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(folder / "out"),
            readAll(folder / "err")};
  }

  fs::path write(const std::string& name, const std::string& text) {
    fs::create_directories(copies);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // formatter is started.
    std::ofstream(copies / name, std::ios::binary) << text;
    return copies / name;
  }
};

// Every layout of the game and of the tests, by its path relative to where it was found.
std::vector<std::pair<fs::path, fs::path>> everyLayout() {
  std::vector<std::pair<fs::path, fs::path>> layouts;
  // Putting the top folder's own name in front keeps equal relative paths from the two trees
  // apart: ui/a.csb under x/assets becomes assets/ui/a.csb.
  for (const fs::path& top : {fs::path(PANFABLE_ASSETS_DIR), fs::path(PANFABLE_TEST_DATA_DIR)})
    for (const auto& entry : fs::recursive_directory_iterator(top))
      if (entry.is_regular_file() && entry.path().extension() == ".csb")
        layouts.emplace_back(entry.path(), top.filename() / fs::relative(entry.path(), top));
  return layouts;
}

TEST_F(LayoutFormat, EveryLayoutKeepsItsValueAndASecondRunChangesNothing) {
  const auto layouts = everyLayout();
  // Without a lower bound, a wrong or empty folder would let the loops below pass with nothing
  // checked.
  ASSERT_GT(layouts.size(), 40u);
  for (const auto& [original, copy] : layouts) {
    fs::create_directories((copies / copy).parent_path());
    fs::copy_file(original, copies / copy);
  }
  const Ran first = format(copies.string());
  ASSERT_EQ(first.status, 0) << first.err;

  std::map<fs::path, std::string> once;
  for (const auto& [original, copy] : layouts) {
    const std::string formatted = readAll(copies / copy);
    once[copy] = formatted;
    // Caught for each layout, so that one that does not parse is reported by name and the rest are
    // still compared.
    try {
      const engine::JsonRef before = engine::parseJson(readAll(original));
      const engine::JsonRef after = engine::parseJson(formatted);
      // Compares parsed values: the order of keys may change, but 10 and 10.0 count as different.
      EXPECT_TRUE(json_equal(before.get(), after.get())) << copy;
    } catch (const engine::DataError& error) {
      ADD_FAILURE() << copy << ": " << error.message;
    }
  }

  // The checking run comes before the second writing run, so it judges what the first run alone
  // produced.
  const Ran check = format("--check " + copies.string());
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out, "");
  ASSERT_EQ(format(copies.string()).status, 0);
  for (const auto& [original, copy] : layouts)
    EXPECT_EQ(readAll(copies / copy), once[copy]) << copy;
}

TEST_F(LayoutFormat, NodesTakeALineEachInTheDocumentedForm) {
  // The keys are shuffled at every level, and 1.50, 1e1 and -0 are spelled so that a formatter
  // that printed parsed numbers would change them.
  const fs::path file = write("form.csb", R"({"timeline": {"clips": [{"tracks": [
      {"keys": [{"value": 1.50, "frame": 0, "ease": "cubicInOut"}, {"frame": 1e1, "value": -0}],
       "property": "scale", "node": "pot"}], "length": 10, "name": "wobble"},
    {"name": "still", "length": 1, "tracks": []}]},
  "root": {"children": [{"size": [10.0, 20], "name": "pot", "kind": "sprite",
      "children": [{"name": "lid", "visible": false}, {"name": "steam", "children": []}]},
    {"name": "spoon", "kind": "layout", "file": "spoon.csb"}], "name": "kitchen"}})");
  ASSERT_EQ(format(file.string()).status, 0);
  EXPECT_EQ(readAll(file), R"({
  "root": {"name": "kitchen", "children": [
    {"name": "pot", "kind": "sprite", "size": [10.0, 20], "children": [
      {"name": "lid", "visible": false},
      {"name": "steam", "children": []}
    ]},
    {"name": "spoon", "kind": "layout", "file": "spoon.csb"}
  ]},
  "timeline": {"clips": [
    {"name": "wobble", "length": 10, "tracks": [
      {"node": "pot", "property": "scale", "keys": [{"frame": 0, "value": 1.50, "ease": "cubicInOut"}, {"frame": 1e1, "value": -0}]}
    ]},
    {"name": "still", "length": 1, "tracks": []}
  ]}
}
)");
}

TEST_F(LayoutFormat, CheckListsTheUnformattedFilesAndWritesNothing) {
  const std::string tidy = "{\n  \"root\": {\"name\": \"a\"}\n}\n";
  const std::string untidy = "{\"root\": {\"name\": \"a\"}}";
  const fs::path formatted = write("tidy.csb", tidy);
  const fs::path unformatted = write("untidy.csb", untidy);
  const Ran check = format("--check " + copies.string());
  // Status 1 means that unformatted files were found, against 0 for none and 2 for a broken file.
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out, unformatted.string() + "\n");
  EXPECT_EQ(readAll(formatted), tidy);
  EXPECT_EQ(readAll(unformatted), untidy);
}

TEST_F(LayoutFormat, ABrokenFileIsNamedAndKeptWhileTheOthersAreFormatted) {
  // A trailing comma, a key given twice and a number JSON does not have. The second fits JSON's
  // grammar, so it has to be looked for on its own.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"syntax.csb", "{\"root\": {\"name\": \"a\",}}"},
      {"twice.csb", "{\"root\": {\"name\": \"a\", \"name\": \"b\"}}"},
      {"nan.csb", "{\"root\": {\"rotation\": NaN}}"},
  };
  for (const auto& [name, text] : broken) write(name, text);
  const fs::path good = write("good.csb", "{\"root\": {\"name\": \"a\"}}");
  const Ran run = format(copies.string());
  EXPECT_EQ(run.status, 2);
  for (const auto& [name, text] : broken) {
    EXPECT_EQ(readAll(copies / name), text);
    EXPECT_NE(run.err.find((copies / name).string() + ": "), std::string::npos) << run.err;
  }
  // Columns count from 1: in syntax.csb the trailing comma is column 22 and the brace that may not
  // follow it is column 23.
  EXPECT_NE(run.err.find("line 1, column 23"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("duplicate key 'name'"), std::string::npos) << run.err;
  EXPECT_EQ(readAll(good), "{\n  \"root\": {\"name\": \"a\"}\n}\n");
}

}  // namespace
