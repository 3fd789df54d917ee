// The settings store against a process killed mid-write: a writer child streams writes and
// frame-end flushes, reports each finished flush through a pipe and is killed at random. A
// store that does not wait for the disk must hold up just as well: a killed process's writes
// are already in the system's hands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/basics/Settings.hpp"
#include "engine/basics/Trace.hpp"
#include "support/TestEngine.hpp"

namespace {

constexpr int kRounds = 200;
constexpr std::int64_t kSlots = 7;

std::string slotKey(std::int64_t n) {
  return "slot" + std::to_string(n % kSlots);
}

std::string slotValue(std::int64_t n) {
  return "written by write " + std::to_string(n);
}

// Carries on from the count in the store: each write sets the count and one slot, the frame
// end flushes them, and the write's number goes down the pipe once the flush is done.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder,
                                   engine::Settings::Durability durability, int report) {
  testing_support::TestEngine engine(
      testing_support::TestEngine::Options{.writable = folder, .settingsDurability = durability});
  engine::Settings& settings = engine->settings();
  for (std::int64_t n = settings.getInt("count", 0) + 1;; ++n) {
    settings.setInt("count", n);
    settings.setString(slotKey(n), slotValue(n));
    engine->stage().advanceFrame();
    if (::write(report, &n, sizeof n) != sizeof n) ::_exit(1);
    engine.clearEvents();  // the recorded trace would only grow
  }
}

bool readReport(int fd, std::int64_t& n) {
  return ::read(fd, &n, sizeof n) == sizeof n;  // pipe writes this small are never split
}

class SettingsCrash : public ::testing::TestWithParam<engine::Settings::Durability> {};

TEST_P(SettingsCrash, KilledWriterAlwaysLeavesAWholeStoreHoldingEveryFlushedWrite) {
  const std::filesystem::path folder = testing_support::makeTempFolder();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> flushesToWaitFor(0, 6);
  std::uniform_int_distribution<int> extraMicroseconds(0, 1500);
  std::int64_t durable = 0;  // the count the store held when the last child started
  for (int round = 0; round < kRounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::fflush(nullptr);  // nothing buffered gets written twice
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      writeUntilKilled(folder, GetParam(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    std::int64_t flushed = durable;
    const int waits = flushesToWaitFor(random);
    for (int i = 0; i < waits && readReport(pipeEnds[0], flushed); ++i) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer died by itself, status " << status;
    while (readReport(pipeEnds[0], flushed)) {
    }
    ::close(pipeEnds[0]);

    engine::Trace quiet;
    engine::Settings store(folder / "settings.json", quiet);
    const std::int64_t count = store.getInt("count", 0);
    // The write being flushed at the kill may have landed without being reported.
    ASSERT_TRUE(count == flushed || count == flushed + 1)
        << "round " << round << ": store holds write " << count << ", last flushed " << flushed;
    for (std::int64_t n = count; n > 0 && n > count - kSlots; --n)
      ASSERT_EQ(store.getString(slotKey(n), "missing"), slotValue(n)) << "round " << round;
    ASSERT_FALSE(std::filesystem::exists(folder / "settings.json.unreadable-1"))
        << "round " << round << ": the store had to be set aside";
    durable = count;
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Durability, SettingsCrash,
                         ::testing::Values(engine::Settings::Durability::Synced,
                                           engine::Settings::Durability::Unsynced),
                         [](const auto& info) {
                           return info.param == engine::Settings::Durability::Synced ? "Synced"
                                                                                     : "Unsynced";
                         });

}  // namespace
