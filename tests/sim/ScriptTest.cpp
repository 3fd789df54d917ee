// The runner's script and command line.
#include <gtest/gtest.h>

#include "platform/runner/Script.hpp"
#include "platform/runner/SimOptions.hpp"

using namespace runner;

namespace {

// Checks the three text inputs of a run: the wait length turned into frames, single script lines,
// and the command line. Both parsers answer with a value that may be absent and explain themselves
// through an error string. For a script line that gives three outcomes: a command, nothing with an
// empty error for a line to skip, and nothing with a message for a bad line.
TEST(Script, WaitRunsWholeFramesWithoutRoundingUp) {
  EXPECT_EQ(framesForWait(0.3), 9);
  EXPECT_EQ(framesForWait(1.0 / 30), 1);
  EXPECT_EQ(framesForWait(0.01), 1);
  EXPECT_EQ(framesForWait(0), 0);
  // 7.67 s is 230.1 frames at 30 a second, and the started frame counts, giving 231. Likewise 0.01
  // s is 0.3 of a frame and still runs one.
  EXPECT_EQ(framesForWait(7.67), 231);
}

TEST(Script, ParsesEveryCommand) {
  std::string error;
  const struct {
    const char* line;
    Command::Kind kind;
  } cases[] = {{"wait 0.5", Command::Kind::Wait},
               {"tap 10 20", Command::Kind::Tap},
               {"tap startPopUp/plate", Command::Kind::Tap},
               {"down a", Command::Kind::Down},
               {"move 1.5 -2", Command::Kind::Move},
               {"up a/b", Command::Kind::Up},
               {"back", Command::Kind::Back},
               {"host {\"a\": 1}", Command::Kind::Host},
               {"background", Command::Kind::Background},
               {"foreground # comment", Command::Kind::Foreground}};
  for (const auto& c : cases) {
    const auto command = parseLine(c.line, error);
    ASSERT_TRUE(command) << c.line << ": " << error;
    EXPECT_EQ(command->kind, c.kind) << c.line;
  }
  // A '#' within the host JSON belongs to the message, unlike the one after "foreground", which
  // begins a comment.
  const auto host = parseLine("host {\"calling_method_name\":\"x#y\"}", error);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->json, "{\"calling_method_name\":\"x#y\"}");
  // A point takes two numbers, so a single one is read as a node name.
  const auto numbered = parseLine("tap 2", error);
  ASSERT_TRUE(numbered) << error;
  EXPECT_FALSE(numbered->target.isPoint);
  EXPECT_EQ(numbered->target.path, "2");
  const auto path = parseLine("tap rateUs/bg/later", error);
  EXPECT_FALSE(path->target.isPoint);
  EXPECT_EQ(path->target.path, "rateUs/bg/later");
}

TEST(Script, SkipsBlanksAndComments) {
  std::string error;
  for (const char* line : {"", "   ", "# just a note", "\t# indented"}) {
    EXPECT_FALSE(parseLine(line, error));
    EXPECT_TRUE(error.empty()) << line;
  }
}

TEST(Script, RejectsBadLines) {
  std::string error;
  // Covers a missing, non-numeric and negative wait, a wrong number of arguments, an unknown
  // command, and paths with an empty part ("a//b", "/a").
  for (const char* line : {"wait", "wait soon", "wait -1", "tap", "tap 1 2 3", "jump", "back now",
                           "host", "tap a//b", "down /a"}) {
    EXPECT_FALSE(parseLine(line, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(Options, ParsesTheContractsOptions) {
  std::string error;
  const auto o =
      parseSimOptions({"--assets", "A", "--writable", "W", "--size", "1920x1080", "--start",
                       "MainMenu", "--script", "s.txt", "--seed", "42", "--screenshot-dir", "shots",
                       "--no-trace", "log,clip", "--draw", "--frame-times", "frames.tsv"},
                      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->assets, "A");
  EXPECT_EQ(o->frame, (engine::Size{1920, 1080}));
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->silenced, (std::vector<std::string>{"log", "clip"}));
  EXPECT_TRUE(o->draw);
  EXPECT_EQ(o->frameTimes, "frames.tsv");
  // Options left out keep their defaults, and an empty frameTimes means none was asked for.
  const auto plain = parseSimOptions({"--autoplay"}, error);
  EXPECT_TRUE(plain->autoplay);
  EXPECT_FALSE(plain->draw);
  EXPECT_TRUE(plain->frameTimes.empty());
}

TEST(Options, RejectsBadOptions) {
  std::string error;
  // In turn: a size without a height, a zero width, a seed that is no number, a missing value, an
  // unknown option, and another missing value.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--size", "960"},
                                                                {"--size", "0x640"},
                                                                {"--seed", "x"},
                                                                {"--start"},
                                                                {"--fly"},
                                                                {"--frame-times"}}) {
    EXPECT_FALSE(parseSimOptions(args, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
