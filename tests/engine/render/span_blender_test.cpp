// Shaded and blended spans: each pixel blended with the premultiplied colour of its channels,
// clamped, or with its tinted texel, eight or four at a time or one by one alike.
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

// Clear, opaque and translucent texels in groups that are all alike and mixed, over a row long
// enough for every width of step and a tail, tinted and not.
TEST(SpanBlender, BlendPutsEachTintedTexelOverItsPixel) {
  constexpr int kCount = 45;
  std::uint32_t src[kCount];
  for (int i = 0; i < kCount; ++i) {
    std::uint32_t alpha = i < 8 ? 255 : i < 16 ? 0 : static_cast<std::uint32_t>(i * 37 % 256);
    src[i] = engine::argb::Premultiply(
        engine::Color(i % 5 / 4.0f, i % 3 / 2.0f, i % 7 / 6.0f, static_cast<float>(alpha) / 255));
  }
  for (engine::argb::Tint tint : {engine::argb::Tint{}, engine::argb::Tint{200, 90, 255, 170}}) {
    std::uint32_t row[kCount];
    for (int i = 0; i < kCount; ++i) row[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 5813);
    std::uint32_t want[kCount];
    std::copy(std::begin(row), std::end(row), want);
    engine::SpanBlender::Blend(src, row, kCount, tint);
    for (int i = 0; i < kCount; ++i) {
      engine::argb::Put(tint.white() ? src[i] : tint.Apply(src[i]), want[i]);
      EXPECT_EQ(row[i], want[i]) << i << " tinted " << !tint.white();
    }
  }
}

}  // namespace
}  // namespace render_test
