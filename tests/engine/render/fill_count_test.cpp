// The pixel count in front of a backend: each call's area on screen, cut to the output and the
// clip, summed over calls; the calls still reach the picture.
#include "engine/render/fill_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/clipped_area.h"
#include "engine/render/sdl/surface_backend.h"

namespace render_test {
namespace {

using engine::ClippedArea;
using engine::Color;
using engine::FillCount;
using engine::ScreenRect;
using engine::Vec2;

// One outline, its corners in order round the edge, with the area in pixels expected to be left
// after the cut.
struct AreaCase {
  const char* what;
  std::vector<Vec2> corners;
  float area;
};

TEST(ClippedAreaTest, CountsOnlyThePartInsideTheRectangle) {
  const ScreenRect screen{0, 0, 100, 50};
  // The cut triangle covers 200 * 50 / 2 = 5000 whole; the tip past x = 100 has sides 100 and 25,
  // so 1250 goes and 3750 stays. The diamond covers 100 * 50 / 2 = 2500 and the screen's right
  // side halves it. Winding must not change the sign, and fewer than three corners enclose
  // nothing.
  const AreaCase cases[] = {
      {"inside", {{10, 10}, {30, 10}, {30, 20}, {10, 20}}, 200},
      {"wound the other way", {{10, 20}, {30, 20}, {30, 10}, {10, 10}}, 200},
      {"wider than the screen", {{-900, 0}, {900, 0}, {900, 50}, {-900, 50}}, 5000},
      {"over a corner", {{90, 40}, {110, 40}, {110, 60}, {90, 60}}, 100},
      {"outside", {{200, 0}, {300, 0}, {300, 50}, {200, 50}}, 0},
      {"a triangle cut by a side", {{0, 0}, {200, 0}, {0, 50}}, 3750},
      {"half a diamond", {{100, 0}, {150, 25}, {100, 50}, {50, 25}}, 1250},
      {"two corners", {{0, 0}, {1, 0}}, 0},
  };
  for (const AreaCase& c : cases) {
    EXPECT_NEAR(ClippedArea::Of(c.corners, screen), c.area, 0.01f) << c.what;
  }
}

TEST(FillCountTest, SumsWhatEachCallCoversOnScreenAndDrawsIt) {
  std::string error;
  auto surface = engine::SurfaceBackend::Create(100, 50, error);
  ASSERT_TRUE(surface) << error;
  // The count takes the surface over, so from here on drawing and reading back both go through it.
  FillCount count(std::move(surface));
  count.Clear(Color::Black());
  EXPECT_EQ(count.pixels(), 5000);
  // The running total is never reset in this test. This rectangle spans x from 90 to 130, of which
  // 10 by 10 pixels are on screen, adding 100 to the 5000 of the clear.
  count.FillRect({90, 0, 40, 10}, Color::White());
  EXPECT_EQ(count.pixels(), 5100);
  count.SetClip(ScreenRect{0, 0, 50, 50});
  // The clip halves the 100 by 10 quad, so it adds 500.
  count.DrawQuad(nullptr, {Vec2{0, 0}, {100, 0}, {100, 10}, {0, 10}}, {}, Color::White());
  EXPECT_EQ(count.pixels(), 5600);
  // With sides of 100 and 20 the triangle covers 1000; the clip at x = 50 takes off a tip of 50 by
  // 10, which is 250, and leaves 750.
  const engine::Vertex vertices[3] = {{{0, 20}, Color::White(), {}},
                                      {{100, 20}, Color::White(), {}},
                                      {{0, 40}, Color::White(), {}}};
  const int indices[3] = {0, 1, 2};
  count.DrawTriangles(nullptr, vertices, indices);
  EXPECT_EQ(count.pixels(), 5600 + 750);
  // Without lifting the clip the next quad would count, and draw, on the left half alone.
  count.SetClip(std::nullopt);
  // Clear on its left half (and a ring of texels round the rest): that part is not drawn.
  engine::PixelBuffer halfClear(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 128; x < 256; ++x) halfClear.Set(x, y, Color::White());
  }
  auto texture = engine::Texture::Create(halfClear);
  count.DrawQuad(texture.get(), {Vec2{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {0, 0, 1, 1},
                 Color::White());
  // Of 256 columns 144 count as drawn: the 128 white ones and 16 clear ones beside them. That is
  // 2812.5 of the quad's 5000 pixels.
  EXPECT_NEAR(count.pixels(), 6350 + 5000 * 144.0 / 256, 0.5);
  engine::PixelBuffer picture = count.ReadPixels();
  EXPECT_EQ(picture.Get(95, 5), Color::White());
  EXPECT_EQ(picture.Get(25, 45), Color::Black()) << "under the clear half";
  // None of the earlier white shapes reaches this pixel, so it proves that the textured quad was
  // passed on to the surface.
  EXPECT_EQ(picture.Get(75, 45), Color::White());
}

}  // namespace
}  // namespace render_test
