/*
 * Checks a histogram of frame times in milliseconds by adding samples and reading percentiles
 * back: with no samples, with very short frames, across a thousand values, and with a negative and
 * a huge time.
 */
#include "app/report/frame_time_histogram.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FrameTimeHistogramTest, EmptyReadsZero) {
  FrameTimeHistogram histogram;
  EXPECT_EQ(histogram.Percentile(0.5), 0);
  EXPECT_EQ(histogram.Percentile(1.0), 0);
}

TEST(FrameTimeHistogramTest, ShortFramesAreExactToATenthOfAMicrosecond) {
  FrameTimeHistogram histogram;
  for (double ms : {0.0123, 0.0456, 0.0789}) histogram.Add(ms);
  EXPECT_DOUBLE_EQ(histogram.Percentile(0.0), 0.0123);
  EXPECT_DOUBLE_EQ(histogram.Percentile(0.5), 0.0456);
  EXPECT_DOUBLE_EQ(histogram.Percentile(1.0), 0.0789);
}

struct RankCase {
  double p;
  double expected;
};

class FrameTimeHistogramRankTest : public testing::TestWithParam<RankCase> {};

// 1, 2, … 1000 ms in shuffled order: the sorted value at rank round(p·999), within 0.1%.
TEST_P(FrameTimeHistogramRankTest, MatchesTheSortedRank) {
  FrameTimeHistogram histogram;
  // 379 shares no factor with 1000, so the remainder takes each value from 0 to 999 once; the
  // samples start 1, 380, 759, 138.
  for (int i = 0; i < 1000; ++i) histogram.Add(1 + (i * 379) % 1000);
  EXPECT_NEAR(histogram.Percentile(GetParam().p), GetParam().expected, GetParam().expected * 1e-3);
}

// For p = 0.5 the rank is 499.5, rounded to 500, and the value at that zero-based place is 501.
// For 0.99 it is 989.01, so place 989 and value 990.
INSTANTIATE_TEST_SUITE_P(Ranks, FrameTimeHistogramRankTest,
                         testing::Values(RankCase{0.0, 1}, RankCase{0.5, 501}, RankCase{0.99, 990},
                                         RankCase{1.0, 1000}));

TEST(FrameTimeHistogramTest, OutOfRangeTimesAreCountedNotLost) {
  FrameTimeHistogram histogram;
  // The negative time reads back as 0, the huge one unchanged.
  histogram.Add(-1);
  histogram.Add(1e12);
  EXPECT_EQ(histogram.count(), 2u);
  EXPECT_EQ(histogram.Percentile(0.0), 0);
  EXPECT_EQ(histogram.Percentile(1.0), 1e12);
}

}  // namespace
}  // namespace app
