// The runner as a process: its exit status for each way a run ends, and a game that ends
// itself leaves the exit as the trace's last line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TestEngine.hpp"

namespace {

// Runs the program through the shell and judges it from outside, by exit status and text alone.
// `runRunner` puts the script in a file in a folder made for that run, redirects all three
// standard streams there, and reads the trace and the errors back before removing the folder. One
// test walks a table of endings and checks the status and a fragment of standard error; the other
// looks at the trace's end through `lastLine`.
struct Finished {
  int status = -1;
  std::string trace;
  std::string err;
};

// Runs the runner with `arguments` and `script` on its standard input.
Finished runRunner(const std::string& arguments, const std::string& script) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the shell opens it.
  std::ofstream(folder / "script") << script;
  const std::string command = std::string(PANFABLE_SIM_PROGRAM) + " " + arguments + " <" +
                              (folder / "script").string() + " >" + (folder / "trace").string() +
                              " 2>" + (folder / "err").string();
  const int raw = std::system(command.c_str());
  Finished done;
  // `std::system` returns a wait status, not the exit code, so it must be unpacked; a shell that
  // did not exit normally gives -1, which no case expects.
  done.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  for (auto [file, text] : {std::pair{"trace", &done.trace}, std::pair{"err", &done.err}}) {
    std::ifstream in(folder / file);
    std::stringstream all;
    all << in.rdbuf();
    *text = all.str();
  }
  std::filesystem::remove_all(folder);
  return done;
}

std::string lastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const std::size_t start = text.rfind('\n', end);
  // With no newline before the last line, `end - npos` wraps round to `end + 1`, the full length:
  // "ab" has `end` 1 and gives 2. For "a\nb\n", `end` is 2 and `start` 1, giving "b".
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

struct ExitCase {
  const char* what;
  std::string arguments;
  std::string script;
  int status;
  std::string errorSays;  // a part of standard error
};

TEST(RunnerExit, EachWayARunEndsHasItsStatus) {
  const std::filesystem::path noAssets = testing_support::makeTempFolder();
  const std::vector<ExitCase> cases = {
      {"script to its end", "--start MainMenu", "wait 1\n", 0, ""},
      {"yes on the exit confirmation", "--start GamePlaySceneCake",
       "wait 5\nback\nwait 0.6\ntap bg/yes\nwait 1\n", 0, ""},
      {"bad script line", "--start MainMenu", "wait 1\njump\n", 2, "script line 2"},
      {"bad option", "--no-such-option", "", 2, "--no-such-option"},
      {"autoplay with nothing to tap", "--autoplay --assets " + noAssets.string(), "", 1,
       "offered nothing new for 30"},
  };
  for (const ExitCase& c : cases) {
    const Finished done = runRunner(c.arguments, c.script);
    EXPECT_EQ(done.status, c.status) << c.what << "\n" << done.err;
    EXPECT_NE(done.err.find(c.errorSays), std::string::npos) << c.what << "\n" << done.err;
  }
  std::filesystem::remove_all(noAssets);
}

TEST(RunnerExit, AGameThatEndsItselfEndsTheTraceWithTheExit) {
  // The script goes on after the yes: if its last tap were still played, anything it traced would
  // follow the exit and `lastLine` would not find it.
  for (const char* before : {"back\nwait 4.5\n", "back\nwait 0.6\n"}) {
    const Finished done =
        runRunner("--start MainMenu", std::string(before) + "tap bg/yes\nwait 1\ntap 480 320\n");
    EXPECT_EQ(done.status, 0) << done.err;
    EXPECT_NE(lastLine(done.trace).find(R"("ev":"exit","status":0)"), std::string::npos)
        << before << lastLine(done.trace);
  }
}

}  // namespace
