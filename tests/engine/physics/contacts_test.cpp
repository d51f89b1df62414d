/*
 * Moves bodies into walls and triggers and checks which objects hear of an entry, how often, and
 * with what data. EntryLog components record the entries for later assertions, while OnEntry runs
 * code in the middle of delivery, where it may destroy, move or create bodies. Distances follow
 * from a step of 0.02 s, so a speed of 400 covers 8 units per step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/ref.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using Contacts = PhysicsFixture;

// Runs a callback on each entry its object receives.
class OnEntry : public engine::Component {
 public:
  // Must be set before the first entry arrives, since calling an empty std::function throws. Both
  // kinds of entry end here, so a test need not care whether its contact is solid or a trigger.
  std::function<void(GameObject& other)> run;
  void OnCollisionEntry(const engine::Collision& collision) override { run(*collision.other); }
  void OnTriggerEntry(GameObject& other) override { run(other); }
};

TEST_F(Contacts, TriggerEntryReachesBothSidesOncePerEntry) {
  GameObject& ball = Ball("ball", {-200, 0});
  GameObject& goal = Wall("goal", {0, 0}, {50, 640}, true);
  auto& ball_log = ball.AddComponent<EntryLog>();
  auto& goal_log = goal.AddComponent<EntryLog>();
  Body(ball).setVelocity({400, 0});
  // 50 steps carry the ball 400 units, from x = -200 to 200. The goal spans -25 to 25 and the
  // ball's radius is 34, so the ball ends clear of it and the way back counts as a new entry.
  Steps(50);  // through the line and out again
  EXPECT_EQ(ball_log.triggers, 1);
  EXPECT_EQ(goal_log.triggers, 1);
  EXPECT_EQ(ball_log.others, std::vector<std::string>{"goal"});
  EXPECT_EQ(goal_log.others, std::vector<std::string>{"ball"});
  EXPECT_TRUE(ball_log.collisions.empty());
  Body(ball).setVelocity({-400, 0});
  Steps(50);  // back through: a second entry
  EXPECT_EQ(ball_log.triggers, 2);
}

TEST_F(Contacts, CollisionEntryCarriesPointNormalAndRelativeVelocity) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 100});
  GameObject& floor = Wall("floor", {0, -32}, {640, 64});
  auto& ball_log = ball.AddComponent<EntryLog>();
  auto& floor_log = floor.AddComponent<EntryLog>();
  Steps(60);
  ASSERT_EQ(ball_log.collisions.size(), 1u);
  ASSERT_EQ(floor_log.collisions.size(), 1u);
  const engine::Collision& hit = ball_log.collisions[0];
  EXPECT_EQ(hit.other, &floor);
  EXPECT_NEAR(hit.point.x, 0.0f, 0.5f);
  EXPECT_NEAR(hit.point.y, 0.0f, 2.0f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);     // out of the floor, toward the ball
  // The ball drops 66 units, from 100 to its resting height of 34, and reaches about sqrt(2 * 640
  // * 66) = 291 on impact. The bound of 250 leaves room for stepping, and the sign flips in the
  // floor's own record.
  EXPECT_GT(hit.relativeVelocity.y, 250.0f);  // the floor comes up at the falling ball
  EXPECT_NEAR(floor_log.collisions[0].normal.y, -1.0f, 1e-4f);
  EXPECT_LT(floor_log.collisions[0].relativeVelocity.y, -250.0f);
  EXPECT_NEAR(Position(ball).y, 34.0f, 1.5f);  // resting on the floor
}

TEST_F(Contacts, HandlerMayDestroyTheOtherBodyDuringDelivery) {
  // Two balls hit the spike in the same step; the first handler destroys it.
  GameObject& left = Ball("left", {-100, 0});
  GameObject& right = Ball("right", {100, 0});
  GameObject& spike = Wall("spike", {0, 0}, {20, 20});
  engine::Ref<GameObject> spike_alive(&spike);
  int heard = 0;  // entries that reached the right ball or the spike
  left.AddComponent<OnEntry>().run = [this](GameObject& other) { scene.Destroy(other); };
  right.AddComponent<OnEntry>().run = [&heard](GameObject&) { ++heard; };
  spike.AddComponent<OnEntry>().run = [&heard](GameObject&) { ++heard; };
  Body(left).setVelocity({400, 0});
  Body(right).setVelocity({-400, 0});
  // Each ball has 100 - 10 - 34 = 56 units to cover at 8 per step, so both touch in the seventh
  // step and the second entry is still due when the first handler runs.
  Steps(20);
  EXPECT_FALSE(spike_alive);
  // At most the spike's own entry came before the destruction; nothing after it.
  EXPECT_LE(heard, 1);
  EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
  GameObject& third = Ball("third", {0, 100}, 5);
  Body(third).setVelocity({0, -400});
  // The small ball would travel 200 units down to y = -100. A spike body left behind would stop it
  // at about 10 + 5 = 15.
  Steps(25);
  EXPECT_LT(Position(third).y, -50.0f);  // the spike left the simulation at once
}

TEST_F(Contacts, HandlerMayCreateMoveAndRelayerBodies) {
  GameObject& ball = Ball("ball", {-100, 0});
  GameObject& hole = Wall("hole", {0, 0}, {40, 40}, true);
  int spawned = 0;
  auto& warp = hole.AddComponent<OnEntry>();
  warp.run = [&](GameObject& other) {
    // Setting the position leaves the velocity alone, so the ball flies on past x = 500. Both the
    // new place and the spawn point lie clear of the hole, which keeps the count at one.
    other.transform().setPosition({500, 0, 0});
    other.setLayer(3);
    Ball("spawn" + std::to_string(spawned++), {0, 200});
  };
  Body(ball).setVelocity({400, 0});
  Steps(15);
  EXPECT_EQ(spawned, 1);
  EXPECT_GT(Position(ball).x, 500.0f);
  EXPECT_NE(world.OverlapPoint({0, 200}), nullptr);
}

TEST_F(Contacts, ChildColliderDeliversToItselfAndToItsBody) {
  GameObject& root = scene.CreateObject("root");
  root.transform().setPosition({-100, 0, 0});
  root.AddComponent<engine::Rigidbody2D>();
  GameObject& child = scene.CreateObject("child", &root);
  child.AddComponent<engine::CircleCollider2D>().setRadius(10);
  auto& root_log = root.AddComponent<EntryLog>();
  auto& child_log = child.AddComponent<EntryLog>();
  GameObject& goal = Wall("goal", {0, 0}, {10, 100}, true);
  auto& goal_log = goal.AddComponent<EntryLog>();
  Body(root).setVelocity({400, 0});
  Steps(20);
  EXPECT_EQ(root_log.triggers, 1);
  EXPECT_EQ(child_log.triggers, 1);
  // The goal is told of the object that owns the collider, not of the root that owns the body, and
  // hears it once although two objects on the other side are notified.
  EXPECT_EQ(goal_log.others, std::vector<std::string>{"child"});
}

TEST_F(Contacts, TriggerMadeAtRuntimeLetsBodiesPassAndGrowingKeepsTheContact) {
  world.setGravity({0, -640});
  GameObject& ball = Ball("ball", {0, 100});
  GameObject& floor = Wall("floor", {0, -32}, {640, 64});
  auto& log = ball.AddComponent<EntryLog>();
  Steps(60);
  ASSERT_EQ(log.collisions.size(), 1u);
  ball.transform().setLocalScale({1.5f, 1.5f, 1.5f});
  Steps(30);
  EXPECT_EQ(log.collisions.size(), 1u);  // same contact, no second hit
  EXPECT_NEAR(Position(ball).y, 51.0f, 1.5f);
  // The ball is resting on the floor at this moment, so the change has to end a live contact. Free
  // fall over 0.6 s is about 115 units, enough to take the ball from 51 to below zero.
  floor.GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
  Steps(30);
  EXPECT_LT(Position(ball).y, 0.0f);
}

}  // namespace
}  // namespace physics_test
