// Incoming bridge messages: what each one writes and sends, and what is ignored.
#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "bridge/NDKHelper.hpp"
#include "support/TestEngine.hpp"
#include "support/TraceText.hpp"

using testing_support::briefLines;
using testing_support::TestEngine;

namespace {

// Both arguments are pasted in unescaped, so a caller writes any JSON escape itself: the case
// written " \\t+5" puts a backslash and a t into the text, which JSON then reads as a tab.
std::string message(const std::string& name, const std::string& bundleid) {
  return R"({"calling_method_name":")" + name + R"(","calling_method_params":{"bundleid":")" +
         bundleid + R"("}})";
}

// Takes the parameters as raw JSON, not as one string value, so a case can pass a bare true or a
// wrong key as easily as a proper "true".
std::string gate(const std::string& params) {
  return R"({"calling_method_name":"setParentalGate","calling_method_params":)" + params + "}";
}

// An empty effects list is an expectation too: the message must then write no setting and send
// nothing.
struct IncomingCase {
  std::string text;
  std::vector<std::string> effects;  // settings writes and messages sent, in order
};

// The answer expected after each accepted banner result. It has no calling_method_params key at
// all, because the message is sent without parameters.
const std::string kHideAd = R"(bridge {"calling_method_name":"hideAd"})";

// Pins the edges of number reading as well as the plain codes. Text with no leading digits counts
// as 0, so "abc" acts like "0" for Unity and stores 0 for the banner. A banner number too big for
// an int is stored as the largest one: 99999999999 becomes 2147483647. The overlong Unity numbers
// must match no code and do nothing.
std::vector<IncomingCase> incomingCases() {
  std::vector<IncomingCase> cases = {
      {message("returnFromUnity", "0"), {"set unityAdLoaded true", "set interstitialCanShow 0"}},
      {message("returnFromUnity", "5"), {"set unityAdLoaded false", "set interstitialCanShow 1"}},
      // Read as the C library reads numbers: blanks, a sign, digits up to the first other.
      {message("returnFromUnity", "abc"), {"set unityAdLoaded true", "set interstitialCanShow 0"}},
      {message("returnFromUnity", ""), {"set unityAdLoaded true", "set interstitialCanShow 0"}},
      {message("returnFromUnity", " \\t+5"),
       {"set unityAdLoaded false", "set interstitialCanShow 1"}},
      {message("returnFromUnity", "5abc"),
       {"set unityAdLoaded false", "set interstitialCanShow 1"}},
      {message("returnFromUnity", "40"), {}},
      {message("returnFromUnity", "-5"), {}},
      {message("returnFromUnity", "1"), {}},
      {message("returnFromUnity", "99999999999999999999"), {}},
      {message("returnFromUnity", "-99999999999999999999"), {}},
      {message("returnFromBanner", "100"), {"set adData 100", "set scaleY true", kHideAd}},
      {message("returnFromBanner", "abc"), {"set adData 0", "set scaleY true", kHideAd}},
      {message("returnFromBanner", "99999999999"),
       {"set adData 2147483647", "set scaleY true", kHideAd}},
      // Names are exact; anything else about the message makes it a no-op.
      {message("ReturnFromBanner", "100"), {}},
      {message("returnFromBanner ", "100"), {}},
      {message("loadAdMobBanner", "100"), {}},
      {R"({"calling_method_name":5,"calling_method_params":{"bundleid":"100"}})", {}},
      {R"({"calling_method_params":{"bundleid":"100"}})", {}},
      {R"({"calling_method_name":"returnFromBanner"})", {}},
      {R"({"calling_method_name":"returnFromBanner","calling_method_params":"100"})", {}},
      {R"({"calling_method_name":"returnFromBanner","calling_method_params":{}})", {}},
      {R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":100}})",
       {}},
      {R"([{"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"1"}}])",
       {}},
      // The parental gate's switch takes exactly "true" or "false".
      {gate(R"({"enabled":"true"})"), {"set parentalGate true"}},
      {gate(R"({"enabled":"false"})"), {"set parentalGate false"}},
      {gate(R"({"enabled":"yes"})"), {}},
      {gate(R"({"enabled":true})"), {}},
      {gate(R"({"bundleid":"true"})"), {}},
      {R"({"calling_method_name":"setParentalGate"})", {}},
  };
  // Twelve codes, tens 1 to 3 with units 0 to 3, each set a flag named after themselves: 21 gives
  // "set video21Viewed true". Code 40 lies just outside this grid and is listed above as ignored.
  for (int code : {10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33})
    cases.push_back({message("returnFromUnity", std::to_string(code)),
                     {"set video" + std::to_string(code) + "Viewed true"}});
  return cases;
}

TEST(BridgeIncoming, EachMessageWritesAndSendsExactlyWhatItsNameAndCodeCallFor) {
  for (const IncomingCase& c : incomingCases()) {
    // A fresh engine for each case keeps one message's writes out of the next one's list. It has
    // to exist before the call, since ReceiveMessage is given no engine and its effects are read
    // back from this one.
    TestEngine engine;
    NDKHelper::ReceiveMessage(c.text);
    // Whole lists are compared, so an extra write or a changed order fails as surely as a missing
    // one. Log lines are filtered out here and have their own test below.
    EXPECT_EQ(briefLines(engine.events(), {"set", "bridge"}), c.effects) << c.text;
  }
}

TEST(BridgeIncoming, AdResultsLogTheirCodeAroundTheWrites) {
  TestEngine engine;
  NDKHelper::ReceiveMessage(message("returnFromUnity", "10"));
  // The order matters: two log lines come before the flag is written and one after it.
  EXPECT_EQ(
      briefLines(engine.events(), {"set", "log"}),
      (std::vector<std::string>{"log returnFromUnity 10", "log returnFromUnity crash here 10",
                                "set video10Viewed true", "log returnFromUnity crashinside 10"}));
}

TEST(BridgeIncoming, TextThatIsNotJsonWritesOneErrorLineAndChangesNothing) {
  // Each number is the line the parser must blame. In the fourth text two line breaks come before
  // the bare word, hence 3. The fifth gives its length, 29, because a plain C string would end at
  // the embedded zero byte. The last holds printf conversions, which must be treated as ordinary
  // characters.
  const std::vector<std::pair<std::string, int>> cases = {
      {"{not json", 1},
      {"", 1},
      {R"({"calling_method_name":"returnFromBanner")", 1},
      {"{\n\"calling_method_name\":\n returnFromBanner}", 3},
      {std::string("{\"calling_method_name\":\"a\0b\"}", 29), 1},
      {"{\"calling_method_name\":\"%s%n%s\" x}", 1},
  };
  for (const auto& [text, line] : cases) {
    TestEngine engine;
    // The capture encloses only the call, so nothing else written to stderr can end up in the
    // compared text.
    testing::internal::CaptureStderr();
    NDKHelper::ReceiveMessage(text);
    const std::string err = testing::internal::GetCapturedStderr();
    // regex_match must cover the whole output, so exactly one line is accepted: the line number is
    // fixed, the wording after it is free, and a second line fails.
    EXPECT_TRUE(
        std::regex_match(err, std::regex("error: on line " + std::to_string(line) + ": [^\n]+\n")))
        << text << " gave: " << err;
    EXPECT_TRUE(engine.events().empty()) << text;
  }
}

// The host calls the entry on threads of its own while the game's main thread runs frames
// and writes settings; every message must land whole and each answer go out once.
TEST(BridgeIncomingThreads, HostThreadsAndTheMainThreadShareTheStoreSafely) {
  TestEngine engine;
  engine->stage().runFirst(engine::Scene::holding(engine::Layer::create()));
  // Being a compile-time constant, it can be used inside the thread lambda without being captured.
  constexpr int kPerThread = 200;
  std::vector<std::thread> hosts;
  for (int h = 0; h < 3; ++h)
    hosts.emplace_back([h] {
      for (int i = 0; i < kPerThread; ++i) {
        // Each thread writes its own range, 0 to 199, 1000 to 1199 or 2000 to 2199, so the value
        // left at the end tells which thread wrote last.
        NDKHelper::ReceiveMessage(message("returnFromBanner", std::to_string(h * 1000 + i)));
        // The last round has i = 199, which is odd, so each thread finishes with "5" and the final
        // Unity settings don't depend on how the threads interleave.
        NDKHelper::ReceiveMessage(message("returnFromUnity", i % 2 ? "5" : "0"));
      }
    });
  for (int i = 0; i < kPerThread; ++i) {
    engine->settings().setBool("touchState", i % 2 == 0);
    engine.run(engine::kFrameSeconds);
  }
  // Joining comes before the checks so that no write is still under way, and because destroying a
  // thread that is still joinable ends the program.
  for (std::thread& host : hosts) host.join();

  // Only banner results are answered, so 3 threads times 200 rounds give 600 messages; the Unity
  // results add none.
  EXPECT_EQ(engine.events("bridge").size(), 3u * kPerThread);
  const std::int64_t last = engine->settings().getInt("adData", -1);
  // The winner must be some thread's final value: 199, 1199 or 2199. Anything else, including the
  // -1 default, means a write was lost or mixed up.
  EXPECT_TRUE(last == kPerThread - 1 || last == 1000 + kPerThread - 1 ||
              last == 2000 + kPerThread - 1)
      << last;
  // The defaults here and on the next check are the opposite of what is expected, so a setting
  // that was never stored fails too.
  EXPECT_EQ(engine->settings().getBool("unityAdLoaded", true), false);
  EXPECT_EQ(engine->settings().getInt("interstitialCanShow", 0), 1);
}

}  // namespace
