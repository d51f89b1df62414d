/*
 * Checks the two drawing aids by the points they produce, not by pixels on a screen. The grid
 * tests call its line functions directly or run it in a scene with the switch on and off, and the
 * circle test reads the points back from the LineRenderer on the same object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "game/world/circle.h"
#include "game/world/grid.h"
#include "support/scene_fixture.h"

namespace {

class DrawingAidsTest : public testing_support::SceneFixture {
 protected:
  DrawingAidsTest() { scene.AddService(renderer); }
  engine::Renderer renderer{scene};
};

TEST_F(DrawingAidsTest, GridLinesSnapToTheSpacingAroundTheCamera) {
  game::Grid grid;
  std::vector<float> rows = grid.HorizontalLines(0);
  // Lines run every 30 units from -810 to 780, which makes 1590 / 30 + 1 = 54; the far end, 810,
  // is left out.
  ASSERT_EQ(rows.size(), 54u);
  EXPECT_EQ(rows.front(), -810);
  EXPECT_EQ(rows[1], -780);
  EXPECT_EQ(rows.back(), 780);
  std::vector<float> columns = grid.VerticalLines(0);
  EXPECT_EQ(columns.size(), 80u);
  EXPECT_EQ(columns.front(), -1200);
}

// A player's run never draws it; the developer's --debug-grid draws it from the first frame.
TEST_F(DrawingAidsTest, TheGridShowsOnlyWhenTheDeveloperAsksForIt) {
  for (bool drawn : {false, true}) {
    // The switch belongs to the class, so it can be set before any grid exists.
    game::Grid::drawn = drawn;
    game::Grid* grid = nullptr;
    Build([&](engine::Scene& s) {
      grid = &s.CreateObject("FollowBlock").AddComponent<game::Grid>();
    });
    Frames(3);
    EXPECT_EQ(grid->shown(), drawn);
    scene.DestroyAll();
  }
}

TEST_F(DrawingAidsTest, ACircleOutlinesAClosedEllipseFromTwentyDegrees) {
  game::Circle* circle = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& o = s.CreateObject("ring");
    o.AddComponent<engine::LineRenderer>();
    circle = &o.AddComponent<game::Circle>();
    circle->segments = 36;
    circle->xradius = 50;
    circle->yradius = 20;
    circle->sortingLayer = "Items";
  });
  Frames(1);
  engine::LineRenderer& line = *circle->line;
  // 36 segments need 37 points, as the last repeats the first to close the ring.
  ASSERT_EQ(line.positionCount(), 37);
  EXPECT_FALSE(line.useWorldSpace);
  EXPECT_EQ(line.sortingLayerName, "Items");
  // The angle is measured from the top, with sine for x and cosine for y, so the first point lies
  // near (17.1, 18.8).
  float a = 20 * std::numbers::pi_v<float> / 180;
  EXPECT_NEAR(line.GetPosition(0).x, 50 * std::sin(a), 1e-4);
  EXPECT_NEAR(line.GetPosition(0).y, 20 * std::cos(a), 1e-4);
  EXPECT_NEAR(line.GetPosition(36).x, line.GetPosition(0).x, 1e-3);
  EXPECT_NEAR(line.GetPosition(36).y, line.GetPosition(0).y, 1e-3);
}

}  // namespace
