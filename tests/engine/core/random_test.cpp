/*
 * Pins what callers of the generator rely on: which ends of a range can come up, what an empty
 * range gives, and that a seed fixes the sequence.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperEndAndCollapsesWhenEmpty) {
  engine::Random random(7);
  bool saw_low = false, saw_high = false;
  // The seed is fixed, so these draws repeat on each run and finding both 3 and 5 is not left to
  // luck.
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    saw_low |= v == 3;
    saw_high |= v == 5;
  }
  EXPECT_TRUE(saw_low && saw_high);
  EXPECT_EQ(random.Range(4, 4), 4);
  // Reversed bounds count as empty too: the first argument comes back.
  EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  engine::Random random(3);
  for (int i = 0; i < 2000; ++i) {
    float v = random.Range(2.0f, 2.5f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 2.5f);
  }
  EXPECT_EQ(random.Range(1.0f, 1.0f), 1.0f);
}

TEST(RandomTest, InsideUnitCircleStaysInTheDisc) {
  engine::Random random(11);
  for (int i = 0; i < 2000; ++i) ASSERT_LE(random.InsideUnitCircle().Length(), 1.0f + 1e-6f);
}

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    std::uint32_t va = a.NextU32();
    ASSERT_EQ(va, b.NextU32());
    // Two seeds may agree on a single draw, so one difference in 100 is enough.
    differs |= va != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
