// Shaded spans: each pixel blended with the premultiplied colour of its channels, clamped, four
// at a time or one by one alike.
#include "engine/render/span_blender.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/argb.h"

namespace render_test {
namespace {

// With room past the span its last pixels go four at a time; without, one by one: alike, and
// the pixels past the span stay as they were.
TEST(SpanBlender, ShadeOverBlendsEachPixelsClampedPremultipliedColour) {
  // Red falls through zero, green rises past 255, blue holds, alpha climbs from below zero.
  const int at[4] = {40 << 16, 200 << 16, 90 << 16, -30 << 16};
  const int step[4] = {-9 << 15, 11 << 16, 0, 23 << 15};
  constexpr int kCount = 23;
  constexpr std::uint32_t kBackground = 0xFF336699u;
  for (int room : {kCount, kCount + 1}) {
    std::uint32_t row[kCount + 1];
    std::fill(std::begin(row), std::end(row), kBackground);
    engine::SpanBlender::ShadeOver(at, step, row, kCount, room);
    for (int i = 0; i < kCount; ++i) {
      auto channel = [&](int k) {
        return static_cast<std::uint32_t>(std::clamp((at[k] + i * step[k]) >> 16, 0, 255));
      };
      engine::argb::Tint tint{channel(0), channel(1), channel(2), channel(3)};
      std::uint32_t want = kBackground;
      engine::argb::Put(tint.Apply(0xFFFFFFFFu), want);
      EXPECT_EQ(row[i], want) << i << " with room " << room;
    }
    EXPECT_EQ(row[kCount], kBackground) << "room " << room;
  }
}

}  // namespace
}  // namespace render_test
