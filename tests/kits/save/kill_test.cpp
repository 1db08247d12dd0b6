/*
 * Kills a writing process at random moments and checks that the save it leaves can still be read.
 * A forked child saves a rising counter and a payload built from it, flushes the pair, and reports
 * over a pipe after its first successful flush; the parent then waits up to 8 ms, sends SIGKILL
 * and reads the folder through a new Game. The rounds share one folder, so the next child carries
 * on from the counter the last one left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "save_fixture.h"

namespace {

using savetest::DataFolderTest;
using savetest::Game;
namespace fs = std::filesystem;
using Kill = DataFolderTest;

// Large enough that a write takes a while, and tied to n, so a file mixing two writes shows.
std::string Payload(int n) {
  std::string out;
  while (out.size() < std::size_t{32} * 1024) out.append(std::to_string(n)).append(";");
  return out;
}

// Saves n + 1, n + 2, ... as fast as it can, telling the parent once the first is on disk.
[[noreturn]] void SaveForever(int tell) {
  engine::log::SetConsoleLevel(engine::LogLevel::Error);
  Game run;
  int n = 0;
  run.store.TryLoad("n", n);
  for (bool told = false;;) {
    ++n;
    run.store.Save("n", n);
    run.store.Save("payload", Payload(n));
    // _exit ends the forked copy without running exit handlers inherited from the test process,
    // and the parent sees a normal exit instead of a signal.
    if (!run.store.Flush()) _exit(2);
    if (!told) told = ::write(tell, "w", 1) == 1;
  }
}

TEST_F(Kill, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> micros(0, 8000);
  int seen = 0;
  for (int round = 0; round < 60; ++round) {
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(channel[0]);
      SaveForever(channel[1]);
    }
    ::close(channel[1]);
    char byte;
    // With the parent's write end closed, a child that dies before writing makes this read return
    // 0 instead of blocking.
    const bool wrote = ::read(channel[0], &byte, 1) == 1;
    ::close(channel[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(micros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(wrote) << "the writer stopped before its first save, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    engine::LogCapture log;
    Game reader;
    int n = -1;
    ASSERT_TRUE(reader.store.TryLoad("n", n)) << "round " << round;
    EXPECT_EQ(reader.store.Load<std::string>("payload"), Payload(n)) << "round " << round;
    EXPECT_GE(n, seen + 1) << "round " << round << ": a save went missing";
    ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].text;
    seen = n;
  }
  for (auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
