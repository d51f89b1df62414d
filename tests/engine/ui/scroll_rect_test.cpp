#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// A 400-high viewport with a 3000-high content pinned at its top, as the pickers use it.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    Build([&](engine::Scene& s) {
      engine::RectTransform& view = MakeRect(s, "viewport", MakeCanvas(s), {0, 0}, {300, 400});
      view.gameObject().AddComponent<engine::Image>();
      view.gameObject().AddComponent<engine::RectMask2D>();
      scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
      content = &MakeRect(s, "content", view.gameObject(), {0, 0}, {0, 3000});
      content->anchorMin = {0, 1};
      content->anchorMax = {1, 1};
      content->pivot = {0.5f, 1};
      scroll->content = content;
      scroll->onBeginDrag.Subscribe(this, [this] { ++begins; });
      scroll->onEndDrag.Subscribe(this, [this] { ++ends; });
    });
    Frames(1);
  }
  float Position() const { return content->anchoredPosition().y; }
  // Drags up by `distance` in `steps` frames, then lets go.
  void Flick(float distance, int steps) {
    Press({0, -100});
    for (int i = 1; i <= steps; ++i) MoveTo({0, -100 + distance * static_cast<float>(i) / steps});
    Release({0, -100 + distance});
  }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  int begins = 0;
  int ends = 0;
};

TEST_F(ScrollRectTest, DragFollowsThePointerAndFiresOneBeginAndOneEnd) {
  Press({0, -100});
  MoveTo({0, -95});
  EXPECT_EQ(begins, 0);
  MoveTo({0, -50});
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(scroll->dragging());
  MoveTo({0, 50});
  // The drag starts where the pointer passed the threshold.
  EXPECT_NEAR(Position(), 100, 0.01f);
  scroll->StopMovement();
  Release({0, 50});
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, InertiaDecaysToRestAndReportsItsVelocity) {
  Flick(200, 4);
  float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 1000);
  float before = Position();
  Frames(60);
  float v1 = scroll->velocity().y;
  // One second of gliding leaves the deceleration rate's share of the speed.
  EXPECT_NEAR(v1 / v0, 0.135f, 0.02f);
  EXPECT_GT(Position(), before);
  Frames(600);
  EXPECT_EQ(scroll->velocity().y, 0);
  float rest = Position();
  Frames(10);
  EXPECT_EQ(Position(), rest);
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollRectTest, StopMovementZeroesTheVelocity) {
  Flick(200, 4);
  ASSERT_NE(scroll->velocity().y, 0);
  scroll->StopMovement();
  EXPECT_EQ(scroll->velocity(), Vec2{});
  float held = Position();
  Frames(5);
  EXPECT_EQ(Position(), held);
}

TEST_F(ScrollRectTest, APullPastTheEndSpringsBack) {
  Press({0, 100});
  MoveTo({0, 80});
  MoveTo({0, -100});
  // Pulled 180 units past the top, the content follows less than that.
  EXPECT_LT(Position(), 0);
  EXPECT_GT(Position(), -180);
  Release({0, -100});
  Frames(120);
  EXPECT_NEAR(Position(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ScrollsOnRealTimeWhileTheClockIsStopped) {
  scene.clock().setTimeScale(0);
  Flick(200, 4);
  float before = Position();
  Frames(10);
  EXPECT_GT(Position(), before);
}

TEST_F(ScrollRectTest, AScrolledOutItemTakesNoPress) {
  int clicks = 0;
  engine::Button& item = MakeButton(scene, "item", content->gameObject(), {0, 0}, {100, 20});
  auto* rect = item.gameObject().GetComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->setAnchoredPosition({0, -450});
  item.onClick.Subscribe(this, [&] { ++clicks; });
  // Below the viewport's bottom edge at -200: cut by the mask.
  Click({0, -250});
  EXPECT_EQ(clicks, 0);
  content->setAnchoredPosition({0, 200});
  Click({0, -50});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
