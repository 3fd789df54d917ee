// Soak: the whole autoplay played again and again in one session. Each play-through ends at the
// dish selection, where the same nodes are alive every time and the process holds about the
// memory it held after the first.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/PanfableApp.hpp"
#include "platform/runner/Autoplay.hpp"
#include "platform/runner/Session.hpp"

namespace {

// The allocator's caches fill up over the first thirty rounds or so, by about 0.4 MB in all; a
// leak of some 50 kB a round, a few layout trees, goes over this within twenty.
constexpr long kSlackKilobytes = 1024;

// PANFABLE_SOAK_ROUNDS when it is at least 3, the fewest that show a trend (the sanitizer run
// plays fewer, each ten times slower); 20 otherwise.
int soakRounds() {
  const char* text = std::getenv("PANFABLE_SOAK_ROUNDS");
  const int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds >= 3 ? rounds : 20;
}

// What the process holds once the allocator has given back the pages it keeps free.
long residentKilobytes() {
  ::malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

TEST(AutoplaySoak, PlayThroughsInOneSessionKeepTheLiveNodesAndTheResidentMemoryFlat) {
  // The decoding and writing threads would each take an allocator arena of their own when they
  // meet, as the machine's load has them do, each keeping some memory: one arena keeps the
  // measure to what the game holds.
  ::mallopt(M_ARENA_MAX, 1);
  std::ostream nowhere(nullptr);  // the trace is made and dropped, so that nothing piles up
  runner::Session session(runner::SimOptions{}, makePanfableApp, nowhere);
  std::string error;
  ASSERT_TRUE(session.prepare(error)) << error;
  session.launch();
  std::vector<std::int64_t> nodes;
  std::vector<long> resident;
  for (int round = 1; round <= soakRounds(); ++round) {
    std::ostringstream report;
    ASSERT_EQ(runner::Autoplay(session, report).run(), 0) << "round " << round << ":\n"
                                                          << report.str();
    nodes.push_back(session.engine().stats().liveNodes());
    resident.push_back(residentKilobytes());
  }
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i], nodes[0]) << "live nodes after round " << i + 1;
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer holds freed memory back; it finds leaks
    EXPECT_LE(resident[i], resident[0] + kSlackKilobytes) << "resident kB after round " << i + 1;
#endif
  }
}

}  // namespace
