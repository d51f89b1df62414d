/*
 * Measures a line of bold text, draws it through an overlay in two frames and checks that the
 * painter's cache holds a single entry afterwards.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace render_test {
namespace {

int BrightPixels(const engine::PixelBuffer& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Green is tested because the text is drawn in pure green.
    for (int x = 0; x < picture.width(); ++x) count += picture.Get(x, y).g > 0.5f;
  }
  return count;
}

TEST_F(RenderFixture, TextIsMeasuredDrawnAndCachedWhileUnchanged) {
  BuildWithCamera();
  engine::TextStyle style;
  style.size = 32;
  style.color = engine::Color(0, 1, 0);
  style.bold = true;
  engine::Vec2 size = renderer.fonts().Measure("Best 12", style);
  EXPECT_GT(size.x, 60);
  EXPECT_GT(size.y, 30);
  // A second line must add more than half the height of the first.
  EXPECT_GT(renderer.fonts().Measure("Best\n12", style).y, size.y * 1.5f);

  renderer.AddOverlay(0, [&](engine::Painter& p) {
    p.DrawText("Best 12", style, {480, 320}, {0.5f, 0.5f});
  });
  Draw();
  EXPECT_GT(BrightPixels(picture), 100);
  Draw();
  EXPECT_EQ(renderer.painter()->textCache().size(), 1u);
}

}  // namespace
}  // namespace render_test
