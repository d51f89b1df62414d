/*
 * Checks the hazards that act through physics or contact: the spinning cross, the bouncing troll
 * ball and the black hole. The motion tests let the simulation run and compare body state before,
 * during and after a freeze. The contact tests call the collision and trigger handlers directly,
 * so the outcome does not depend on two bodies really meeting.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/balls/hero_shield.h"
#include "game/hazards/black_hole_core.h"
#include "game/hazards/cross.h"
#include "game/hazards/troll_ball.h"
#include "game/world/block_chunk.h"
#include "hazard_fixture.h"

namespace {

class PhysicalHazardsTest : public testing_support::HazardFixture {};

TEST_F(PhysicalHazardsTest, CrossMotorSpeedFollowsTheLevel) {
  struct Case {
    int level;
    float speed;
  };
  BuildHazards();
  // The speed is 100 plus 5 per level, capped at 300: level 20 gives 200, level 40 reaches the cap
  // and level 60 stays there.
  for (Case c : {Case{0, 100}, Case{20, 200}, Case{40, 300}, Case{60, 300}}) {
    game::BlockChunk::LEVEL = c.level;
    engine::GameObject& cross = Make(pieces.SpinningCross(), {400, 0, 0});
    Frames(1);
    EXPECT_NEAR(cross.GetComponent<engine::HingeJoint2D>()->motor().motorSpeed, c.speed, 1e-3f)
        << "level " << c.level;
  }
}

TEST_F(PhysicalHazardsTest, AFreezeStopsTheCrossAndAThawRestartsItsMotor) {
  BuildHazards();
  engine::GameObject& cross = Make(pieces.SpinningCross(), {400, 0, 0});
  auto& body = *cross.GetComponent<engine::Rigidbody2D>();
  auto& hinge = *cross.GetComponent<engine::HingeJoint2D>();
  Seconds(1);
  EXPECT_GT(body.angularVelocity(), 50);
  Freeze(true);
  // The hazard reacts to the freeze in its own update, so a frame has to pass before the motor and
  // spin are checked.
  Frames(1);
  EXPECT_FALSE(hinge.useMotor());
  EXPECT_EQ(body.angularVelocity(), 0);
  float angle = cross.transform().rotation();
  Seconds(0.5f);
  EXPECT_NEAR(cross.transform().rotation(), angle, 0.5f);
  Freeze(false);
  Seconds(1);
  EXPECT_TRUE(hinge.useMotor());
  EXPECT_NEAR(body.angularVelocity(), hinge.motor().motorSpeed, 5);
  // The motor may turn the cross but not carry it away: after the freeze and thaw it still sits
  // where it was made.
  EXPECT_NEAR(cross.transform().position().x, 400, 0.5f);
}

TEST_F(PhysicalHazardsTest, AFrozenTrollBallHangsAndDropsFromRestAfterTheThaw) {
  BuildHazards();
  engine::GameObject& troll = Make(pieces.BouncingBall(), {cameraX() + 100, 200, 0});
  auto& body = *troll.GetComponent<engine::Rigidbody2D>();
  // Remembered from the recipe, so the thaw can be checked to restore this very value and not some
  // default.
  float gravity = body.gravityScale();
  Seconds(0.3f);
  EXPECT_LT(body.velocity().y, -50);
  Freeze(true);
  Frames(1);
  EXPECT_EQ(body.gravityScale(), 0);
  engine::Vec3 held = troll.transform().position();
  Seconds(0.5f);
  EXPECT_NEAR(troll.transform().position().y, held.y, 0.5f);
  Freeze(false);
  Frames(1);
  EXPECT_EQ(body.gravityScale(), gravity);
  // The ball was falling faster than 50 before the freeze. Being slower one frame after the thaw
  // shows that the old speed was dropped and not resumed.
  EXPECT_GT(body.velocity().y, -50);
}

TEST_F(PhysicalHazardsTest, TrollBallCountsHitsOnBallsOnlyWhileHazardsAct) {
  BuildHazards();
  engine::GameObject& troll = Make(pieces.BouncingBall(), {cameraX() + 100, 200, 0});
  auto& counter = *troll.GetComponent<game::TrollBall>();
  engine::GameObject& rock = scene.CreateObject("rock");
  auto touch = [&](engine::GameObject& other) {
    // Only the other object is filled in, which is all this test supplies to the counter.
    engine::Collision contact;
    contact.other = &other;
    counter.OnCollisionEntry(contact);
  };
  touch(ball(0).gameObject());
  touch(rock);
  touch(ball(0).gameObject());
  Freeze(true);
  touch(ball(0).gameObject());
  Freeze(false);
  // Of the four touches so far, the rock and the one during the freeze do not count, which leaves
  // 2.
  EXPECT_EQ(counter.hits(), 2);
  touch(ball(0).gameObject());
  EXPECT_EQ(counter.hits(), 3);
}

TEST_F(PhysicalHazardsTest, ABlackHoleThrowsForwardAndRockKillsThroughAShield) {
  BuildHazards([](engine::Scene& s) {
    // A plain object with no ball on it, to show that the hole moves whatever enters it.
    engine::GameObject& t = s.CreateObject("particle");
    t.transform().setPosition({100, 0, 0});
  });
  StartPlay();
  engine::GameObject& hole = Make(pieces.BlackHole(), {0, 0, 0});
  auto& core = *hole.GetComponent<game::BlackHoleCore>();
  engine::GameObject& particle = *scene.Find("particle");
  core.OnTriggerEntry(particle);
  engine::Vec3 p = particle.transform().position();
  // The landing place is drawn at random, so the test checks its bounds: never backwards, at most
  // camHorzExtent ahead, and kMargin inside the view's top and bottom.
  EXPECT_GE(p.x, 100);
  EXPECT_LE(p.x, 100 + follow().camHorzExtent());
  EXPECT_LE(std::abs(p.y), follow().camVertExtent() - game::BlackHoleCore::kMargin);

  game::Hero& h = ball(0);
  h.ShieldUp();
  core.OnTriggerEntry(h.gameObject());
  EXPECT_FALSE(h.isDead());
  float x = h.transform().position().x;
  // Fills the stretch ahead with rock, so that the next throw lands in it wherever the draw falls.
  // The x is read after the first throw, because that throw has already moved the ball.
  AddBlock(scene, {x + 1000, 0}, {2200, 2000});
  Frames(1);
  core.OnTriggerEntry(h.gameObject());
  EXPECT_TRUE(h.isDead());
}

}  // namespace
