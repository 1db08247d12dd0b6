/*
 * Pins the text that numbers turn into: the general format at the precision of a double or a
 * float, then grouped and fixed digits under the default and a changed locale.
 */
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <limits>

// Doubles keep 15 significant digits, so a 16-digit number is rounded and gets an exponent; floats
// keep 7, so 16777216 becomes 1.677722E+07.
TEST(NumberText, GeneralFormat) {
  const std::pair<double, const char*> doubles[] = {{250, "250"},
                                                    {0.1, "0.1"},
                                                    {-3.25, "-3.25"},
                                                    {1e20, "1E+20"},
                                                    {1e-5, "1E-05"},
                                                    {0.0001, "0.0001"},
                                                    {123456789012345.0, "123456789012345"},
                                                    {1234567890123456.0, "1.23456789012346E+15"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                                    {std::numeric_limits<double>::infinity(), "Infinity"}};
  for (auto [v, text] : doubles) EXPECT_EQ(engine::FormatGeneral(v), text);
  EXPECT_EQ(engine::FormatGeneral(0.1f), "0.1");
  EXPECT_EQ(engine::FormatGeneral(2.5f), "2.5");
  EXPECT_EQ(engine::FormatGeneral(16777216.0f), "1.677722E+07");
}

TEST(NumberText, GroupedAndFixedFollowTheLocale) {
  EXPECT_EQ(engine::FormatGrouped(12500, 0), "12,500");
  EXPECT_EQ(engine::FormatGrouped(-1234567.891, 2), "-1,234,567.89");
  // Rounds to zero and must then lose its minus sign.
  EXPECT_EQ(engine::FormatGrouped(-0.001, 2), "0.00");
  EXPECT_EQ(engine::FormatGrouped(999, 0), "999");
  EXPECT_EQ(engine::FormatFixed(12500, 2), "12500.00");
  // The locale is shared state, decimal mark first and group mark second, so the last line puts
  // the default back for later tests.
  engine::SetNumberLocale({",", ".", "-"});
  EXPECT_EQ(engine::FormatGrouped(12500.5, 2), "12.500,50");
  EXPECT_EQ(engine::FormatGeneral(2.5), "2,5");
  engine::SetNumberLocale({});
}
