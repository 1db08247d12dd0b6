// Loops split over threads: every pass once, whatever the split; a failure comes back to the
// caller; a loop inside a loop and one turned off run in their caller.

#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelFor, RunsEveryPassOnceForAnyCountAndGrain) {
  for (std::size_t count : {0u, 1u, 7u, 64u, 1000u, 4099u})
    for (std::size_t grain : {0u, 1u, 3u, 32u, 5000u}) {
      std::vector<std::atomic<int>> runs(count);
      engine::ParallelFor(count, grain, [&](std::size_t begin, std::size_t end) {
        ASSERT_LE(begin, end);
        ASSERT_LE(end, count);
        for (std::size_t i = begin; i < end; ++i) ++runs[i];
      });
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << count << " by " << grain << " at " << i;
    }
}

TEST(ParallelFor, SharesLargeLoopsAndKeepsInnerAndSwitchedOffOnesInTheCaller) {
  if (engine::ParallelThreads() < 2) GTEST_SKIP() << "one processor";
  std::mutex mutex;
  std::vector<std::thread::id> seen;
  const auto note = [&] {
    std::lock_guard lock(mutex);
    seen.push_back(std::this_thread::get_id());
  };
  // Long enough passes that the workers wake before the caller has done them all.
  engine::ParallelFor(64, 1, [&](std::size_t, std::size_t) {
    note();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::thread::id outer = std::this_thread::get_id();
    engine::ParallelFor(100, 1, [&](std::size_t, std::size_t) { EXPECT_EQ(std::this_thread::get_id(), outer); });
  });
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1);

  engine::SetParallelLoops(false);
  EXPECT_EQ(engine::ParallelThreads(), 1u);
  const std::thread::id caller = std::this_thread::get_id();
  engine::ParallelFor(64, 1, [&](std::size_t, std::size_t) { EXPECT_EQ(std::this_thread::get_id(), caller); });
  engine::SetParallelLoops(true);
}

TEST(ParallelFor, AFailingRangeIsRethrownAfterTheOthersRan) {
  std::atomic<int> done{0};
  EXPECT_THROW(engine::ParallelFor(256, 1,
                                   [&](std::size_t begin, std::size_t end) {
                                     if (begin == 0) throw std::runtime_error("first range");
                                     done += static_cast<int>(end - begin);
                                   }),
               std::runtime_error);
  EXPECT_GE(done, 256 - 256 / static_cast<int>(engine::ParallelThreads() * 4) - 1) << "the rest still ran";
  // And the pool goes on working afterwards.
  std::atomic<int> again{0};
  engine::ParallelFor(256, 1, [&](std::size_t begin, std::size_t end) { again += static_cast<int>(end - begin); });
  EXPECT_EQ(again, 256);
}

}  // namespace
