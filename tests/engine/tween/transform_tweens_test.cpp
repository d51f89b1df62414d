/*
 * Checks that move, scale and rotation tweens end on the requested values, in world space under a
 * parent as well as in local space. The rotation cases also read the angle at half time, which
 * shows the direction taken.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Vec3;

using TransformTweensTest = TweenFixture;

TEST_F(TransformTweensTest, MovesAndScalesLandExactly) {
  engine::Transform& parent = NewTransform();
  parent.setLocalPosition({100, 50, 0});
  engine::Transform& child = NewTransform();
  child.SetParent(&parent, false);
  engine::Transform& other = NewTransform();

  // The target is a world position: with the parent at 100, 50 the child's local position has to
  // end at -89.7, -57.1.
  TweenMove(tweens, child, {10.3f, -7.1f, 0}, 0.3f);
  TweenScale(tweens, other, {1.3f, 1.3f, 1}, 0.3f).SetEase(Ease::InCubic);
  tweens.OnTweens(0.5f);
  // World values pass through the parent's matrix, so they land within rounding.
  EXPECT_FLOAT_EQ(child.position().x, 10.3f);
  EXPECT_FLOAT_EQ(child.position().y, -7.1f);
  EXPECT_EQ(other.localScale(), Vec3(1.3f, 1.3f, 1));

  TweenMoveY(tweens, child, 60.7f, 1).SetEase(Ease::OutCubic);
  TweenLocalMoveY(tweens, other, 300, 0.2f).SetSnapping(true);
  // Half of the world move is done here, while the 0.2 s snapped move has already finished.
  tweens.OnTweens(0.5f);
  EXPECT_FLOAT_EQ(child.position().x, 10.3f);
  EXPECT_EQ(std::round(other.localPosition().y), other.localPosition().y);
  tweens.OnTweens(0.5f);
  EXPECT_FLOAT_EQ(child.position().y, 60.7f);
  EXPECT_EQ(other.localPosition().y, 300);

  TweenLocalMove(tweens, other, {1, 2, 3}, 1);
  tweens.OnTweens(1);
  EXPECT_EQ(other.localPosition(), Vec3(1, 2, 3));
}

struct TurnCase {
  float from;
  float to;
  float halfway;  // the angle at half time, modulo 360
};

class ShortestTurnTest : public TweenFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ShortestTurnTest, TurnsTheShortWayAndEndsOnTheGivenAngle) {
  engine::Transform& t = NewTransform();
  t.setLocalRotation(GetParam().from);
  TweenLocalRotate(tweens, t, GetParam().to, 0.2f).SetEase(Ease::Linear);
  tweens.OnTweens(0.1f);
  // fmod keeps the sign of its input, so 720 is added first to lift negative angles above zero.
  float halfway = std::fmod(t.localRotation() + 720, 360.0f);
  // Folds the angle into 0 to 180, so values just below 360 count as near 0. From -90 to 180 the
  // short way passes -135, which becomes 225 and folds to 135.
  EXPECT_NEAR(std::min(halfway, 360 - halfway), GetParam().halfway, 1e-3f);
  tweens.OnTweens(0.1f);
  // The stored angle is the one asked for, not an equivalent: 350 to 10 ends at 10, not 370.
  EXPECT_EQ(t.localRotation(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShortestTurnTest,
                         ::testing::Values(TurnCase{350, 10, 0}, TurnCase{10, 350, 0},
                                           TurnCase{0, 90, 45}, TurnCase{-90, 180, 135},
                                           TurnCase{720, 45, 22.5f}));

}  // namespace
