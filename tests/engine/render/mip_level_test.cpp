// Mip levels of a texture and the shrunk copies that read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/offscreen_backend.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace render_test {
namespace {

using engine::Color;

// Every texel a different colour, half of them translucent.
engine::PixelBuffer Noise(int w, int h, bool opaque) {
  engine::PixelBuffer pixels(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The condition takes in the whole "or": without opaque, texels where x + y is even, such as
      // (0, 0), get half alpha.
      float alpha = opaque || (x + y) % 2 ? 1.0f : 0.5f;
      pixels.Set(
          x, y,
          Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x * y) % 256) / 255.0f, alpha));
    }
  }
  return pixels;
}

// Cuts one byte out of a packed texel; the last test reads red at shift 16 and green at 8.
std::uint32_t Channel(std::uint32_t word, int shift) {
  return (word >> shift) & 255;
}

TEST(MipLevel, EachTexelAveragesTheFourUnderItAndOddEdgesRepeat) {
  auto texture = engine::Texture::Create(Noise(5, 3, false));
  engine::Texture::Level full = texture->MipLevel(0);
  engine::Texture::Level half = texture->MipLevel(1);
  // Odd sides round up: 5 by 3 becomes 3 by 2.
  ASSERT_EQ(half.width, 3);
  ASSERT_EQ(half.height, 2);
  EXPECT_FALSE(half.opaque);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // The second column and row are held at the last ones, 4 and 2. For x = 2 both columns are
      // 4, and for y = 1 both rows are 2, so the corner texel (2, 1) averages texel (4, 2) with
      // itself four times.
      int x1 = std::min(2 * x + 1, 4);
      int y1 = std::min(2 * y + 1, 2);
      // All four bytes, alpha included, are averaged on their own as they are stored.
      for (int shift = 0; shift < 32; shift += 8) {
        auto at = [&](int tx, int ty) { return Channel(full.texels[ty * 5 + tx], shift); };
        std::uint32_t sum = at(2 * x, 2 * y) + at(x1, 2 * y) + at(2 * x, y1) + at(x1, y1);
        // Adding 2 before dividing rounds to nearest, halves upward: a sum of 10 gives 3, not 2.
        EXPECT_EQ(Channel(half.texels[y * 3 + x], shift), (sum + 2) / 4) << x << "," << y;
      }
    }
  }
}

TEST(MipLevel, LevelsStopAtOneTexelAndKnowWhenNothingShowsThrough) {
  auto texture = engine::Texture::Create(Noise(8, 2, true));
  EXPECT_TRUE(texture->MipLevel(0).opaque);
  // Halving 8 by 2 gives 4 by 1, and a side of one texel ends the chain, so asking for level 10
  // yields level 1 rather than failing.
  engine::Texture::Level last = texture->MipLevel(10);
  EXPECT_EQ(last.index, 1);
  EXPECT_EQ(last.width, 4);
  EXPECT_EQ(last.height, 1);
  EXPECT_TRUE(last.opaque);
}

// A copy at half size, wherever it lands between pixels, shows the averages of texel blocks.
TEST(MipLevel, HalfSizeCopyShowsTheAveragedTexels) {
  std::string error;
  auto backend = engine::OffscreenBackend::Create(80, 60, error);
  ASSERT_TRUE(backend) << error;
  // Opaque texels keep the black background out of the copy, so its colours can be compared with
  // the level directly.
  auto texture = engine::Texture::Create(Noise(64, 48, true));
  engine::Texture::Level half = texture->MipLevel(1);
  for (float offset : {0.0f, 0.3f, 0.7f}) {
    // The copies overlap from one offset to the next, so each starts on a fresh background.
    backend->Clear(Color::Black());
    backend->DrawQuad(texture.get(),
                      engine::Painter::RectQuad({10 + offset, 5 + offset}, {32, 24}, {0, 0}, 0),
                      {0, 0, 1, 1}, Color::White());
    engine::PixelBuffer picture = backend->ReadPixels();
    // A pixel belongs to the copy when its centre does. At offset 0.7 the edge is at 10.7, past
    // the centre 10.5 of pixel 10, so the copy starts at 11; at 0.3 pixel 10 is still in.
    int left = offset > 0.5f ? 11 : 10;
    int top = offset > 0.5f ? 6 : 5;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 32; ++x) {
        Color got = picture.Get(left + x, top + y);
        std::uint32_t want = half.texels[y * 32 + x];
        // One level of a byte is allowed for rounding, and the extra 0.01 for float error.
        EXPECT_NEAR(got.r * 255, Channel(want, 16), 1.01) << offset << ": " << x << "," << y;
        EXPECT_NEAR(got.g * 255, Channel(want, 8), 1.01) << offset << ": " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace render_test
