/*
 * Plays two clips on a picker panel and checks what they do to its active flag, anchored position
 * and group alpha. SetUp builds the holder, panel and clips, registers the clips as states and
 * leaves the panel inactive. The tests then fire a trigger by state name and let scene time pass
 * between checks.
 */
#include "engine/ui/animator.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Vec2;

// A picker panel: the animator stays on "GUISkins", the sliding panel is its child "panel".
class AnimatorTest : public UiFixture {
 protected:
  void SetUp() override {
    Build([&](engine::Scene& s) {
      engine::RectTransform& holder = MakeRect(s, "GUISkins", MakeCanvas(s), {0, 0}, {10, 10});
      animator = &holder.gameObject().AddComponent<engine::Animator>();
      panel = &MakeRect(s, "panel", holder.gameObject(), {0, -640}, {400, 600});
      group = &panel->gameObject().AddComponent<engine::CanvasGroup>();
      AnimationClip showing;
      // An activation at time 0 switches the panel on as soon as the state is entered.
      showing.activations = {{0, "panel", true}};
      showing.tracks = {
          {"panel", AnimatedProperty::AnchoredPosition, {{0, {0, -640}}, {0.5f, {0, 0}}}},
          {"panel", AnimatedProperty::GroupAlpha, {{0, {0, 0}}, {0.5f, {1, 0}}}}};
      AnimationClip hiding;
      hiding.tracks = {
          {"panel", AnimatedProperty::AnchoredPosition, {{0, {0, 0}}, {0.25f, {0, -640}}}}};
      // Set at 0.25 s, the time of the last key, so the panel stays visible until its slide is
      // over.
      hiding.activations = {{0.25f, "panel", false}};
      animator->AddState("showing", showing);
      animator->AddState("hiding", hiding);
    });
    panel->gameObject().SetActive(false);
  }

  engine::Animator* animator = nullptr;
  engine::RectTransform* panel = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(AnimatorTest, ShowingActivatesAtOnceThenSlidesIn) {
  animator->SetTrigger("showing");
  // No frame has run since the trigger, so SetTrigger itself applies the actions and keys at time
  // 0.
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, -640}));
  EXPECT_EQ(animator->currentState(), "showing");
  Seconds(0.25f);
  // Midway from -640 to 0. The tolerances here and for the alpha both allow roughly 10 ms of
  // timing error.
  EXPECT_NEAR(panel->anchoredPosition().y, -320, 12);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  Seconds(0.3f);
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(group->alpha, 1);
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, HidingRunsItsEndActionOnRealTime) {
  animator->SetTrigger("showing");
  Seconds(0.6f);
  // With game time stopped, the clip can advance on real time alone.
  scene.clock().setTimeScale(0);
  animator->SetTrigger("hiding");
  Seconds(0.1f);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  // 0.1 s of 0.25 s is 40 percent of the way, about -256, so -100 leaves a wide margin.
  EXPECT_LT(panel->anchoredPosition().y, -100);
  Seconds(0.2f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, -640}));
}

TEST_F(AnimatorTest, UnknownTriggersChangeNothing) {
  animator->SetTrigger("wobble");
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace ui_test
