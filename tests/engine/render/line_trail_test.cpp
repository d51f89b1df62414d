/*
 * Draws lines and trails through the whole renderer and judges them by pixels read back and by how
 * many points a trail holds. Each test builds a scene with a camera, sets or moves the component
 * and then runs frames. The world's origin lands on pixel (480, 320), one unit is one pixel, and y
 * goes up in the world but down in the picture. Pixel checks read the picture saved by the latest
 * Draw, so a change needs another Draw before it can be seen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;

// The left half is white and the right half black, so each repeat along a line shows as one bright
// run.
std::shared_ptr<engine::Texture> Stripe() {
  engine::PixelBuffer pixels(16, 4, Color::Black());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) pixels.Set(x, y, Color::White());
  }
  return engine::Texture::Create(std::move(pixels));
}

TEST_F(RenderFixture, LineDrawsWithItsWidthAndColour) {
  BuildWithCamera([](engine::Scene& s) {
    auto& line = s.CreateObject("line").AddComponent<engine::LineRenderer>();
    std::vector<engine::Vec3> points{{-200, 0, 0}, {200, 0, 0}};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 10;
    line.startColor = line.endColor = Color(1, 0, 0);
  });
  Draw();
  EXPECT_TRUE(Near(PixelAt(480, 320), Color(1, 0, 0)));
  // Half of the width of 10 lies on either side of row 320: row 323 is inside, row 328 outside.
  // Along x the line ends 200 from the centre, so 210 is past it.
  EXPECT_TRUE(Near(PixelAt(480 - 190, 323), Color(1, 0, 0)));
  EXPECT_TRUE(Near(PixelAt(480, 328), Color::Black()));
  EXPECT_TRUE(Near(PixelAt(480 + 210, 320), Color::Black()));
}

TEST_F(RenderFixture, LocalSpaceLineMovesWithItsObjectAndTilesItsTexture) {
  BuildWithCamera([](engine::Scene& s) {
    auto& line = s.CreateObject("track").AddComponent<engine::LineRenderer>();
    line.transform().setPosition({0, 100, 0});
    line.useWorldSpace = false;
    std::vector<engine::Vec3> points{{-100, 0, 0}, {100, 0, 0}};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 8;
    line.material().setMainTexture(Stripe());
    line.material().setMainTextureScale({5, 1});
  });
  Draw();
  // The object's y of 100 puts the line on row 220. Five repeats over 200 pixels are 40 each, 20
  // of them white; the scan starts and stops 10 pixels beyond the ends.
  EXPECT_EQ(BrightRuns(picture, 220, 480 - 110, 480 + 110), 5);
  // Row 320 is where the line would lie if its points were taken as world positions.
  EXPECT_TRUE(Near(PixelAt(480 - 95, 320), Color::Black()));
}

TEST_F(RenderFixture, TrailFollowsTheObjectAndFadesAfterItsTime) {
  engine::TrailRenderer* trail = nullptr;
  BuildWithCamera([&](engine::Scene& s) {
    trail = &s.CreateObject("ball").AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = trail->endWidth = 12;
    trail->material().setColor(Color(0, 0, 1));
  });
  // Draw runs one frame, so the 21 stops from x = -200 to 0 leave one point each, provided that
  // the loop takes less than the trail's half second.
  for (int i = 0; i <= 20; ++i) {
    trail->transform().setPosition({-200.0f + i * 10, 0, 0});
    Draw();
  }
  EXPECT_EQ(trail->positionCount(), 21);
  EXPECT_TRUE(Near(PixelAt(480 - 100, 320), Color(0, 0, 1)));
  EXPECT_TRUE(Near(PixelAt(480 - 100, 330), Color::Black()));

  Seconds(0.6f);
  // The old points have outlived their 0.5 s and one remains for the resting object; Clear removes
  // that one too.
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderFixture, TrailThatStopsEmittingAddsNoPoints) {
  engine::TrailRenderer* trail = nullptr;
  BuildWithCamera([&](engine::Scene& s) {
    trail = &s.CreateObject("ball").AddComponent<engine::TrailRenderer>();
  });
  trail->emitting = false;
  for (int i = 0; i < 5; ++i) {
    // Steps of 20 are twice those that left a point per frame in the test above, so a count of
    // zero is due to the switch and not to small moves.
    trail->transform().setPosition({i * 20.0f, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace render_test
