// Shaded spans: each pixel the premultiplied colour of its channels, clamped, four at a time or
// one by one alike.
#include "engine/render/span_blender.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/argb.h"

namespace render_test {
namespace {

TEST(SpanBlender, ShadeGivesEachPixelItsClampedPremultipliedColour) {
  // Red falls through zero, green rises past 255, blue holds, alpha climbs from below zero.
  const int at[4] = {40 << 16, 200 << 16, 90 << 16, -30 << 16};
  const int step[4] = {-9 << 15, 11 << 16, 0, 23 << 15};
  constexpr int kCount = 23;
  std::uint32_t out[kCount];
  engine::SpanBlender::Shade(at, step, out, kCount);
  for (int i = 0; i < kCount; ++i) {
    auto channel = [&](int k) {
      return static_cast<std::uint32_t>(std::clamp((at[k] + i * step[k]) >> 16, 0, 255));
    };
    engine::argb::Tint tint{channel(0), channel(1), channel(2), channel(3)};
    EXPECT_EQ(out[i], tint.Apply(0xFFFFFFFFu)) << i;
  }
}

}  // namespace
}  // namespace render_test
