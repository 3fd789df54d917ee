// Store pages: printed, and opened only on request, only for web and store addresses, with
// the address as one argument that no shell ever sees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/DesktopPlatform.hpp"
#include "platform/desktop/LinkOpener.hpp"
#include "support/TestEngine.hpp"

using desktop::DesktopPlatform;
using desktop::LinkOpener;

namespace {

// An opener program that writes each argument it gets on a line of its own.
struct FakeOpener : ::testing::Test {
  // The temporary folder is made first because the two paths below are built from it, and members
  // are initialised in the order they are declared.
  std::filesystem::path folder = testing_support::makeTempFolder();
  std::filesystem::path program = folder / "opener";
  std::filesystem::path arguments = folder / "arguments";

  void SetUp() override {
    // The stream is a temporary, so the script is flushed and closed when this statement ends,
    // before anything tries to run it. The script finds its output file through its own path, and
    // printf repeats the format for each argument, so two arguments would give two lines.
    std::ofstream(program)
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Returns an empty string when the opener has not run, because a stream that failed to open
  // yields no characters.
  std::string heard() {
    std::ifstream in(arguments);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Reaps the child and requires exit status 0, after which the arguments file is complete. A failed
// ASSERT leaves only this helper, not the calling test.
void waitFor(pid_t pid) {
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(LinkOpenerAddresses, OnlyWebAndStoreAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://play.google.com/store/apps/details?id=com.Quillmoor.Panfable", true},
      {"http://example.org/", true},
      {"market://search?q=pub:Quillmoor", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"/usr/bin/xterm", false},
      {" https://example.org", false},
      {"", false},
  };
  for (const auto& [address, opened] : cases)
    EXPECT_EQ(LinkOpener::opens(address), opened) << address;
}

TEST_F(FakeOpener, TheAddressIsOneArgumentAsItStands) {
  LinkOpener opener(program.string());
  // A shell would split this at the blanks and run the parts in $() and backquotes. The exact text
  // with a single newline at the end shows that it arrived whole, as one argument.
  const std::string address = "https://example.org/a b?q=$(touch pwned)&x=`id`;rm -rf ~ \"'";
  std::string error;
  const auto pid = opener.open(address, error);
  ASSERT_TRUE(pid) << error;
  waitFor(*pid);
  EXPECT_EQ(heard(), address + "\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(FakeOpener, RefusesOtherAddressesAndReportsAMissingProgram) {
  LinkOpener opener(program.string());
  std::string error;
  EXPECT_FALSE(opener.open("file:///etc/passwd", error));
  EXPECT_EQ(error, "not a web or store address");
  EXPECT_FALSE(std::filesystem::exists(arguments));

  LinkOpener missing((folder / "no-such-opener").string());
  EXPECT_FALSE(missing.open("https://example.org", error));
  // rfind with position 0 matches only at the start, so the reason that follows the program's path
  // is left free.
  EXPECT_EQ(error.rfind("cannot start " + (folder / "no-such-opener").string(), 0), 0u) << error;
}

TEST_F(FakeOpener, ThePlatformPrintsStorePagesAndOpensThemOnlyWhenAsked) {
  std::ostringstream lines;
  {
    DesktopPlatform platform(false, lines, program.string());
    platform.openUrl("market://search?q=pub:Quillmoor");
  }
  EXPECT_EQ(lines.str(), "host: store page market://search?q=pub:Quillmoor\n");
  EXPECT_FALSE(std::filesystem::exists(arguments));

  lines.str("");
  DesktopPlatform platform(true, lines, program.string());
  platform.openUrl("ftp://example.org");
  EXPECT_EQ(lines.str(),
            "host: store page ftp://example.org\nhost: not opened: not a web or store address\n");
  // No process id comes back here, so the loop below polls for up to 1000 times 10 ms, about 10 s.
  // It tests for text, not for the file, because the shell creates the file empty before printf
  // fills it.
  platform.openUrl("https://example.org/page");
  // The opener runs on its own; its answer is awaited, not timed.
  for (int i = 0; i < 1000 && heard().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(heard(), "https://example.org/page\n");
}

}  // namespace
