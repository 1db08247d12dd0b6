#include "engine/host/frame_limiter.h"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

// Each row: the clock at the end of a frame, and the sleep the limiter should ask for.
struct Step {
  double now, sleep;
};

void Expect(FrameLimiter& limiter, std::initializer_list<Step> steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "at " << s.now);
    EXPECT_NEAR(limiter.SleepBefore(s.now), s.sleep, 1e-9);
  }
}

TEST(FrameLimiter, SleepsToAGridOfPeriods) {
  FrameLimiter limiter(50);  // 20 ms frames
  Expect(limiter, {
                      {1.000, 0},      // the first frame starts the grid
                      {1.005, 0.015},  // 5 ms of work: sleep to 1.020
                      {1.031, 0.009},  // overslept by 6 ms: the next sleep is shorter
                      {1.065, 0},      // 5 ms late: no sleep, the grid stays
                      {1.070, 0.010},
                      {1.200, 0},  // far behind: the grid starts again here
                      {1.204, 0.016},
                  });
}

TEST(FrameLimiter, NoTargetNeverSleepsAndTargetsChange) {
  FrameLimiter limiter(0);
  Expect(limiter, {{0, 0}, {0.001, 0}, {5, 0}});
  limiter.SetTarget(10);
  EXPECT_DOUBLE_EQ(limiter.period(), 0.1);
  Expect(limiter, {{6, 0}, {6.02, 0.08}});
}

}  // namespace
}  // namespace engine::host
