/*
 * Runs each listed easing curve through one parameterised test at progress 0, 0.5 and 1, and pins
 * which curve the default constant names.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float half;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ExactAtBothEndsAndKnownAtHalf) {
  EXPECT_EQ(engine::Evaluate(GetParam().ease, 0.0f), 0.0f);
  EXPECT_EQ(engine::Evaluate(GetParam().ease, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(engine::Evaluate(GetParam().ease, 0.5f), GetParam().half);
}

// The half values follow from the formulas: OutQuad 1 - 0.5^2 = 0.75, InCubic 0.5^3 = 0.125,
// OutCubic 1 - 0.5^3 = 0.875.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f},
                                           EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}));

TEST(EaseDefault, IsOutQuad) {
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
