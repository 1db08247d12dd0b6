/*
 * Checks rounding against fixed pairs and the random generator by sampling, with equal seeds run
 * side by side.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/base/rounding.h"

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // Only exact halves go to the even side; 2.4999 and 2.5001 go to their nearest whole number.
  const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4},   {-2.5, -2},  {0.5, 0},
                                             {1.5, 2}, {72.5, 72}, {2.4999, 2}, {2.5001, 3}};
  for (auto [in, out] : cases) EXPECT_EQ(engine::RoundHalfEven(in), out) << in;
  EXPECT_EQ(engine::RoundHalfEven(4.5f), 4.0f);
}

TEST(Random, SameSeedSameRunAndRangesHoldTheirEnds) {
  engine::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
  bool sawLow = false, sawHigh = false;
  // Whole-number ranges leave out the upper end, so Range(1, 6) gives 1 to 5, while float ranges
  // may return either end.
  for (int i = 0; i < 20000; ++i) {
    const int v = a.Range(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 6);
    sawLow |= v == 1;
    sawHigh |= v == 5;
    const float f = a.Range(1.0f, 5.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 5.0f);
    ASSERT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(3, 3), 3);
}
