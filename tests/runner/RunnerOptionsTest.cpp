// The command line of the runners with a window.
#include <gtest/gtest.h>

#include "platform/runner/RunnerOptions.hpp"

using runner::parseOptions;

namespace {

// Hands argument lists, without a program name, to parseOptions and checks both of its outcomes.
// Good arguments give a value holding the options, with defaults for those not named. Bad ones
// give an empty result and put a message in the string passed by reference, which is compared word
// for word.
TEST(Options, DefaultsAndEveryOption) {
  std::string error;
  const auto plain = parseOptions({}, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->frame, (engine::Size{960, 640}));
  EXPECT_FALSE(plain->autoplay || plain->openLinks || plain->parentalGate || plain->help ||
               plain->quitAfter);
  EXPECT_TRUE(plain->assets.empty() && plain->writable.empty());
  // The default frame is also 960 x 640, so only sizeGiven can tell whether the size was asked
  // for.
  EXPECT_FALSE(plain->sizeGiven || plain->unpaced);
  EXPECT_TRUE(plain->traceFile.empty() && plain->frameTimes.empty() && plain->finalFrames.empty());
  EXPECT_TRUE(plain->memoryReport.empty());

  // Options with and without a value are mixed, so a flag that swallowed the next argument, as
  // --autoplay could --quit-after, would upset what follows.
  const auto all = parseOptions({"--size",
                                 "1920x1080",
                                 "--autoplay",
                                 "--quit-after",
                                 "2.5",
                                 "--open-links",
                                 "--parental-gate",
                                 "--assets",
                                 "/a",
                                 "--writable",
                                 "/w",
                                 "--seed",
                                 "7",
                                 "--unpaced",
                                 "--trace",
                                 "t.jsonl",
                                 "--frame-times",
                                 "f.tsv",
                                 "--final-frames",
                                 "out",
                                 "--memory-report",
                                 "m.txt"},
                                error);
  ASSERT_TRUE(all) << error;
  EXPECT_EQ(all->frame, (engine::Size{1920, 1080}));
  EXPECT_TRUE(all->autoplay && all->openLinks && all->parentalGate);
  // 2.5 has an exact binary form, so plain equality is enough.
  EXPECT_EQ(all->quitAfter, 2.5);
  EXPECT_EQ(all->assets, "/a");
  EXPECT_EQ(all->writable, "/w");
  EXPECT_EQ(all->seed, 7u);
  EXPECT_TRUE(all->sizeGiven && all->unpaced);
  EXPECT_EQ(all->traceFile, "t.jsonl");
  EXPECT_EQ(all->frameTimes, "f.tsv");
  EXPECT_EQ(all->finalFrames, "out");
  EXPECT_EQ(all->memoryReport, "m.txt");
}

TEST(Options, BadOptionsSayWhatIsWrong) {
  // The sizes cover a missing part, a zero, a part too many and a number too large. "nan" is a
  // trap because it is not above 0, yet a test for being at most 0 would let it through; "3s"
  // starts with a good number. An absent value and an empty one get different messages: "needs a
  // value" against "wants a file".
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "960"}, "--size wants WxH in pixels, not '960'"},
      {{"--size", "0x640"}, "--size wants WxH in pixels, not '0x640'"},
      {{"--size", "960x640x2"}, "--size wants WxH in pixels, not '960x640x2'"},
      {{"--size", "99999x640"}, "--size wants WxH in pixels, not '99999x640'"},
      {{"--size"}, "--size needs a value"},
      {{"--quit-after", "0"}, "--quit-after wants a number of seconds above 0, not '0'"},
      {{"--quit-after", "nan"}, "--quit-after wants a number of seconds above 0, not 'nan'"},
      {{"--quit-after", "3s"}, "--quit-after wants a number of seconds above 0, not '3s'"},
      {{"--seed", "-1"}, "--seed wants a whole number, not '-1'"},
      {{"--writable", ""}, "--writable wants a folder"},
      {{"--final-frames", ""}, "--final-frames wants a folder"},
      {{"--trace", ""}, "--trace wants a file"},
      {{"--frame-times"}, "--frame-times needs a value"},
      {{"--memory-report", ""}, "--memory-report wants a file"},
      {{"--memory-report"}, "--memory-report needs a value"},
      {{"--script", "x"}, "unknown option '--script' (see --help)"},
  };
  for (const auto& [args, expected] : cases) {
    // A fresh string for each case, so a message left by the case before cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(parseOptions(args, error)) << args[0];
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
