/*
 * Checks that changes made to objects, transforms and colliders between frames reach the bodies in
 * the physics world. Most tests start from a ball asleep on a floor, take the floor away or move
 * something, run some steps, then look at the ball's height or at what an overlap query finds.
 * Because the ball sleeps at the start, a fall also shows that the change woke it.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Lifecycle = PhysicsFixture;

class Lying : public PhysicsFixture {
 protected:
  Lying() {
    world.setGravity({0, -640});
    // The floor is 64 high around y = -32, so its top is at y = 0 and a ball of the default radius
    // 34 rests with its centre near y = 34.
    floor = &Wall("floor", {0, -32}, {640, 64});
    ball = &Ball("ball", {0, 100});
    // The fall of 66 units takes about sqrt(2 * 66 / 640) = 0.45 s, some 23 of these 50 steps.
    Steps(50);  // resting on the floor, asleep by now
  }
  GameObject* floor = nullptr;
  GameObject* ball = nullptr;
};

TEST_F(Lying, DeactivatedObjectLeavesTheSimulationAndComesBack) {
  ASSERT_NEAR(Position(*ball).y, 34.0f, 1.5f);
  floor->SetActive(false);
  // No step has run since the floor was switched off, so the query itself must already leave it
  // out.
  EXPECT_EQ(world.OverlapPoint({0, -32}), nullptr);
  Steps(10);
  EXPECT_LT(Position(*ball).y, 30.0f);
  ball->SetActive(false);
  Vec2 held = Position(*ball);
  Steps(10);
  EXPECT_EQ(Position(*ball), held);
  floor->SetActive(true);
  // The ball had sunk to about y = 20, inside the floor's reach, so it is lifted to repeat the
  // first drop.
  ball->transform().setPosition({0, 100, 0});
  ball->SetActive(true);
  Steps(50);
  EXPECT_NEAR(Position(*ball).y, 34.0f, 1.5f);
}

TEST_F(Lying, DisabledColliderTouchesNothing) {
  floor->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Steps(10);
  EXPECT_LT(Position(*ball).y, 30.0f);
}

TEST_F(Lying, DestroyedObjectsBodyIsRemoved) {
  scene.Destroy(*floor);
  EXPECT_EQ(world.OverlapPoint({0, -32}), nullptr);  // marked: found by nothing
  Steps(10);
  EXPECT_LT(Position(*ball).y, 30.0f);
  scene.Destroy(*ball);
  Steps(2);
  EXPECT_EQ(world.OverlapCircle({0, 0}, 1000), nullptr);
}

TEST_F(Lying, MovedStaticPieceTakesItsBodyAlong) {
  GameObject& pool = scene.CreateObject("pool");
  floor->transform().SetParent(&pool.transform());
  // The floor now spans x 680 to 1320 and no longer lies under the ball at x = 0.
  pool.transform().setPosition({1000, 0, 0});  // the piece moves with its parent
  Steps(10);
  EXPECT_LT(Position(*ball).y, 30.0f);
  EXPECT_NE(world.OverlapPoint({1000, -32}), nullptr);
}

// Moves and scales two levels up reach a piece that itself never changes, step after step.
TEST_F(Lifecycle, StaticPieceFollowsItsGrandparent) {
  GameObject& top = scene.CreateObject("top");
  GameObject& mid = scene.CreateObject("mid", &top);
  GameObject& piece = Wall("piece", {0, 0}, {20, 20});
  piece.transform().SetParent(&mid.transform(), false);
  Steps(1);
  EXPECT_NE(world.OverlapPoint({0, 0}), nullptr);
  top.transform().setPosition({300, 0, 0});
  Steps(1);
  EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(world.OverlapPoint({300, 0}), nullptr);
  Steps(1);
  top.transform().setLocalScale({3, 3, 3});
  Steps(1);
  // Scaled by 3, the 20 wide box spans x 270 to 330; unscaled it would end at 310 and miss this
  // point.
  EXPECT_NE(world.OverlapPoint({325, 0}), nullptr);
}

TEST_F(Lying, PlacedBallTeleportsAndKeepsFalling) {
  ball->transform().setPosition({200, 300, 0});
  Steps(1);
  EXPECT_NEAR(Position(*ball).x, 200.0f, 1e-3f);
  // Starting from rest, one step lowers the ball by only 640 * 0.02 * 0.02 = 0.256 units.
  EXPECT_LT(Position(*ball).y, 300.0f);
  EXPECT_GT(Position(*ball).y, 290.0f);
}

TEST_F(Lifecycle, CircleRadiusFollowsWorldScale) {
  GameObject& ball = Ball("ball", {0, 0}, 34);
  ball.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  Steps(1);
  // The world radius is 34 * 0.5 = 17 here and 34 * 1.2 = 40.8 below, so each pair of points lies
  // on either side of the edge.
  EXPECT_EQ(world.OverlapPoint({20, 0}), nullptr);
  EXPECT_NE(world.OverlapPoint({16, 0}), nullptr);
  ball.transform().setLocalScale({1.2f, 1.2f, 1.2f});
  Steps(1);
  EXPECT_NE(world.OverlapPoint({40, 0}), nullptr);
  EXPECT_EQ(world.OverlapPoint({42, 0}), nullptr);
}

TEST_F(Lifecycle, ColliderAddedBeforeItsBodyJoinsIt) {
  world.setGravity({0, -640});
  GameObject& ball = scene.CreateObject("ball");
  ball.AddComponent<engine::CircleCollider2D>().setRadius(10);
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  Steps(10);
  EXPECT_LT(Position(ball).y, 0.0f);
  EXPECT_EQ(ball.GetComponent<engine::Collider2D>()->attachedRigidbody(), &body);
}

}  // namespace
}  // namespace physics_test
