/*
 * Checks how a body moves under gravity, forces, impulses, set velocities and drag, in world units
 * and degrees. The tests use one ball in a world that has no gravity unless the test sets it, run
 * frames of 0.02 s and compare position or velocity with a worked value. Those values depend on
 * the step length and on how Box2D integrates, so changing either shifts them.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Motion = PhysicsFixture;
using engine::Rigidbody2D;

TEST_F(Motion, DroppedBodyFollowsHalfGTSquaredInWorldUnits) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 0});
  Steps(50);  // one second
  // Box2D integrates velocity first, so it runs ahead of g·t²/2 by g·h·t/2 (6.4 units here).
  EXPECT_NEAR(Position(ball).y, -320.0f, 8.0f);
  EXPECT_NEAR(Body(ball).velocity().y, -640.0f, 0.5f);
  EXPECT_NEAR(Position(ball).x, 0.0f, 1e-4f);
}

TEST_F(Motion, GravityScaleZeroHoldsTheBody) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {10, 20});
  Body(ball).setGravityScale(0);
  Steps(25);
  EXPECT_EQ(Position(ball), Vec2(10, 20));
}

// One row of the push table. The expected velocity is amount / mass for an impulse and amount /
// mass * 0.02 s for a force, as the ball starts at rest.
struct Push {
  const char* name;
  Rigidbody2D::ForceMode mode;
  Vec2 amount;
  float mass;
  Vec2 velocity;  // after one step
};

class Pushes : public PhysicsFixture, public ::testing::WithParamInterface<Push> {};

TEST_P(Pushes, ChangeVelocityInWorldUnits) {
  const Push& push = GetParam();
  GameObject& ball = Ball("ball", {0, 0});
  // The mass has to be set before the push, since an impulse is divided by it at once.
  Body(ball).setMass(push.mass);
  Body(ball).AddForce(push.amount, push.mode);
  // An impulse shows in the velocity before any step, while a force waits for the next step to
  // act.
  if (push.mode == Rigidbody2D::ForceMode::Impulse) {
    EXPECT_NEAR(Body(ball).velocity().x, push.velocity.x, 1e-3f);
    EXPECT_NEAR(Body(ball).velocity().y, push.velocity.y, 1e-3f);
  }
  Steps(1);
  EXPECT_NEAR(Body(ball).velocity().x, push.velocity.x, 1e-3f);
  EXPECT_NEAR(Body(ball).velocity().y, push.velocity.y, 1e-3f);
  Steps(1);  // a force lasts one step, an impulse is a one-off
  // A force that stayed on would have doubled the 7.3 of the "force" row to 14.6 by now.
  EXPECT_NEAR(Body(ball).velocity().y, push.velocity.y, 1e-3f);
}

// Worked through: 2.5 / 0.05 = 50, 30 / 2 = 15, 365 / 1 * 0.02 = 7.3 and 365 / 0.5 * 0.02 = 14.6.
INSTANTIATE_TEST_SUITE_P(
    ForceAndImpulse, Pushes,
    ::testing::Values(Push{"impulse", Rigidbody2D::ForceMode::Impulse, {0, 2.5f}, 0.05f, {0, 50}},
                      Push{"impulse_x", Rigidbody2D::ForceMode::Impulse, {30, 0}, 2, {15, 0}},
                      Push{"force", Rigidbody2D::ForceMode::Force, {0, 365}, 1, {0, 7.3f}},
                      Push{
                          "force_mass", Rigidbody2D::ForceMode::Force, {365, 0}, 0.5f, {14.6f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Motion, VelocityAndAngularVelocityRoundTripInWorldUnitsAndDegrees) {
  GameObject& ball = Ball("ball", {0, 0});
  Body(ball).setVelocity({400, -150});
  Body(ball).setAngularVelocity(90);
  EXPECT_NEAR(Body(ball).velocity().x, 400.0f, 1e-3f);
  EXPECT_NEAR(Body(ball).velocity().y, -150.0f, 1e-3f);
  EXPECT_NEAR(Body(ball).angularVelocity(), 90.0f, 1e-3f);
  // With angular drag the spin would fade and one second at 90 degrees per second would end short
  // of 90 degrees.
  Body(ball).setAngularDrag(0);
  Steps(50);
  EXPECT_NEAR(Position(ball).x, 400.0f, 0.01f);
  EXPECT_NEAR(ball.transform().rotation(), 90.0f, 0.01f);
}

TEST_F(Motion, DragSlowsTheBody) {
  GameObject& ball = Ball("ball", {0, 0});
  Body(ball).setDrag(5);
  Body(ball).setVelocity({100, 0});
  Steps(1);
  // Box2D divides the velocity by 1 + step * drag, which gives 100 / 1.1 = 90.9 after one step.
  EXPECT_NEAR(Body(ball).velocity().x, 100.0f / (1 + 0.02f * 5), 1e-3f);
}

TEST_F(Motion, SleepingBodyStaysUntilWoken) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 0});
  // The ball is put to sleep in mid-air, so gravity alone must not wake it.
  Body(ball).Sleep();
  Steps(5);
  EXPECT_TRUE(Body(ball).IsSleeping());
  EXPECT_EQ(Position(ball), Vec2(0, 0));
  Body(ball).WakeUp();
  Steps(5);
  EXPECT_LT(Position(ball).y, 0.0f);
}

TEST_F(Motion, UnsimulatedBodyNeitherMovesNorTouches) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 0});
  Body(ball).setSimulated(false);
  Steps(10);
  EXPECT_EQ(Position(ball), Vec2(0, 0));
  // An unsimulated body is hidden from queries as well as held in place; turning it on again lets
  // it fall from where it was.
  EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
  Body(ball).setSimulated(true);
  Steps(10);
  EXPECT_LT(Position(ball).y, 0.0f);
}

TEST_F(Motion, KinematicBodyMovesByVelocityAndIgnoresGravity) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 0});
  Body(ball).setBodyType(Rigidbody2D::BodyType::Kinematic);
  Body(ball).setVelocity({100, 0});
  // 50 steps of 0.02 s at 100 units per second make 100 units.
  Steps(50);
  EXPECT_NEAR(Position(ball).x, 100.0f, 0.01f);
  EXPECT_NEAR(Position(ball).y, 0.0f, 1e-4f);
}

TEST_F(Motion, TimeScaleZeroHoldsEverything) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 0});
  // Frames keep running, but the scene's clock passes no scaled time on to them, so the ball must
  // not fall.
  scene.clock().setTimeScale(0);
  Steps(20);
  EXPECT_EQ(Position(ball), Vec2(0, 0));
}

}  // namespace
}  // namespace physics_test
