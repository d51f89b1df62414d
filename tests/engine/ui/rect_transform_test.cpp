/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into positions
 * and corners, with the canvas centre as origin and y pointing up. The tests build a small layout
 * through the fixture, most of them run one frame, and then they compare the results with values
 * worked out by hand from the canvas size. They also go the other way, from a moved transform or a
 * requested size back to the anchored values.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectTransform;
using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

struct AspectCase {
  int width;
  int height;
  float canvasWidth;
  float canvasHeight;
};

// The canvas size is a parameter of its own because it differs from the window's. 800x600 scaled
// to 640 high is 800 * 640 / 600 = 853.333 wide; 480x640 would be only 480 wide, so the width is
// held at 840 and the height grows to 640 * 840 / 480 = 1120.
class RectAspectTest : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};
using RectTransformTest = UiFixture;

// The same layout on every window: 640 units high (or at least 840 wide, taller for a narrow
// window), anchors pin elements to edges and corners.
TEST_P(RectAspectTest, AnchorsPlaceElementsOnEveryAspect) {
  const AspectCase& c = GetParam();
  UseOutput(c.width, c.height);
  RectTransform *corner = nullptr, *stretch = nullptr, *nested = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    corner = &MakeRect(s, "corner", canvas, {-10, -10}, {100, 50});
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    // With anchors on opposite corners the size delta is added to the parent's size, so -20 and
    // -40 leave a margin of 10 at the left and right and 20 at the top and bottom.
    stretch = &MakeRect(s, "stretch", canvas, {0, 0}, {-20, -40});
    stretch->anchorMin = {0, 0};
    stretch->anchorMax = {1, 1};
    nested = &MakeRect(s, "nested", stretch->gameObject(), {5, 5}, {30, 30});
    nested->anchorMin = nested->anchorMax = {0, 0};
    nested->pivot = {0, 0};
  });
  Frames(1);
  float half = c.canvasWidth / 2;
  float top = c.canvasHeight / 2;
  ExpectNear(ui.space().size(), {c.canvasWidth, c.canvasHeight});
  auto corners = corner->GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right. The pivot sits 10 inside the canvas
  // corner, and the 100x50 rect extends left and down from it.
  ExpectNear(corners[0], {half - 110, top - 60});
  ExpectNear(corners[2], {half - 10, top - 10});
  EXPECT_NEAR(stretch->width(), c.canvasWidth - 20, 0.01f);
  EXPECT_NEAR(stretch->height(), c.canvasHeight - 40, 0.01f);
  ExpectNear(nested->GetWorldCorners()[0], {-half + 10 + 5, -top + 20 + 5});
  // The local position is measured from the parent's centred pivot, not from the anchor, so half
  // of the stretched size comes off before the offset of 5 is added.
  ExpectNear(nested->localPosition(), {-(c.canvasWidth - 20) / 2 + 5, -(top - 20) + 5});
  ExpectNear(corner->anchoredPosition(), {-10, -10});
}

INSTANTIATE_TEST_SUITE_P(Windows, RectAspectTest,
                         ::testing::Values(AspectCase{960, 640, 960, 640},
                                           AspectCase{1280, 640, 1280, 640},
                                           AspectCase{800, 600, 853.333f, 640},
                                           AspectCase{480, 640, 840, 1120}));

TEST_F(RectTransformTest, AnchoredPositionSurvivesAResize) {
  RectTransform* corner = nullptr;
  Build([&](engine::Scene& s) {
    corner = &MakeRect(s, "corner", MakeCanvas(s), {-10, 0}, {100, 50});
    corner->anchorMin = corner->anchorMax = {1, 0.5f};
  });
  Frames(1);
  // The right edge is at 960 / 2 = 480, less 10; after the resize it is at 640, which gives 630.
  ExpectNear(corner->localPosition(), {470, 0});
  UseOutput(1280, 640);
  Frames(1);
  ExpectNear(corner->localPosition(), {630, 0});
  ExpectNear(corner->anchoredPosition(), {-10, 0});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform* rect = nullptr;
  Build([&](engine::Scene& s) {
    rect = &MakeRect(s, "content", MakeCanvas(s), {0, 0}, {100, 400});
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
  });
  Frames(1);
  ExpectNear(rect->localPosition(), {0, 320});
  rect->transform().setLocalPosition({0, 470, 0});
  // The anchor is at the top edge, 320 above the centre, so 470 - 320 = 150. The setter goes the
  // other way: 300 + 320 = 620.
  ExpectNear(rect->anchoredPosition(), {0, 150});
  rect->setAnchoredPosition({0, 300});
  ExpectNear(rect->localPosition(), {0, 620});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheOtherAxis) {
  RectTransform* rect = nullptr;
  Build([&](engine::Scene& s) {
    rect = &MakeRect(s, "content", MakeCanvas(s), {0, 0}, {-100, 50});
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 0.5f};
  });
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 700);
  EXPECT_NEAR(rect->height(), 700, 0.01f);
  EXPECT_NEAR(rect->width(), 860, 0.01f);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
  // The anchors span the 960-wide canvas, so a width of 200 needs a delta of 200 - 960.
  EXPECT_NEAR(rect->sizeDelta.x, -760, 0.01f);
}

TEST_F(RectTransformTest, CornersFollowRotationAndScale) {
  RectTransform* rect = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& canvas = MakeCanvas(s);
    RectTransform& parent = MakeRect(s, "parent", canvas, {100, 0}, {200, 200});
    parent.transform().setLocalScale({2, 2, 1});
    rect = &MakeRect(s, "child", parent.gameObject(), {10, 0}, {20, 10});
    rect->transform().setLocalRotation(90);
  });
  Frames(1);
  auto corners = rect->GetWorldCorners();
  // Turned a quarter: the 20-wide rect stands 40 high after the parent's scale of 2.
  ExpectNear(corners[0], {120 + 10, -20});
  ExpectNear(corners[2], {120 - 10, 20});
  // Both points tell the turned rect (x 110 to 130, y -20 to 20) from an unturned one (x 100 to
  // 140, y -10 to 10), which would give the opposite answers.
  EXPECT_TRUE(rect->ContainsCanvasPoint({125, 15}));
  EXPECT_FALSE(rect->ContainsCanvasPoint({135, 0}));
}

}  // namespace
}  // namespace ui_test
