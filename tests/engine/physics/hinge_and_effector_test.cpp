/*
 * Checks a motor-driven hinge and a point effector by stepping the world and reading back
 * rotations and velocities. Each fixture's constructor builds the object under test, and the tests
 * then alter one setting or place bodies around it. In the effector tests gravity is left unset
 * and nothing else pushes the bodies, so a change in velocity can be put down to the effector.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::HingeJoint2D;
using engine::PointEffector2D;

class Hinge : public PhysicsFixture {
 protected:
  Hinge() {
    world.setGravity({0, -640});
    cross = &scene.CreateObject("cross");
    cross->transform().setPosition({100, 50, 0});
    // Without drag a freed cross would coast for ever, so any slowing in these tests comes from
    // the joint or from the test itself.
    cross->AddComponent<engine::Rigidbody2D>().setAngularDrag(0);
    cross->AddComponent<engine::BoxCollider2D>().setSize({200, 20});
    hinge = &cross->AddComponent<HingeJoint2D>();
    // Same point as the cross's position, so the pin goes through its centre: the cross spins in
    // place, and gravity gets no lever arm to turn it.
    hinge->setConnectedAnchor({100, 50});
    hinge->setMotor({90, 1e9f});
    hinge->setUseMotor(true);
  }
  GameObject* cross = nullptr;
  HingeJoint2D* hinge = nullptr;
};

TEST_F(Hinge, MotorTurnsAtItsSpeedAboutThePin) {
  // The first steps let the motor reach its speed before measuring. The next 50 last one second,
  // so the angle grows by 90 degrees, from roughly 9 to 99, without reaching a wrap-around.
  Steps(5);
  float start = cross->transform().rotation();
  Steps(50);
  EXPECT_NEAR(cross->transform().rotation() - start, 90.0f, 0.5f);
  EXPECT_NEAR(Body(*cross).angularVelocity(), 90.0f, 0.1f);
  EXPECT_NEAR(Position(*cross).x, 100.0f, 0.5f);
  EXPECT_NEAR(Position(*cross).y, 50.0f, 0.5f);
}

TEST_F(Hinge, SwitchedOffAndStoppedItStaysStill) {
  Steps(10);
  hinge->setUseMotor(false);
  // Switching the motor off removes the drive but not the spin, so the test stops the cross by
  // hand before checking that it holds still.
  Body(*cross).setAngularVelocity(0);
  float held = cross->transform().rotation();
  Steps(50);
  EXPECT_NEAR(cross->transform().rotation(), held, 0.01f);
  hinge->setUseMotor(true);
  Steps(10);
  EXPECT_NEAR(Body(*cross).angularVelocity(), 90.0f, 0.1f);  // the same motor again
}

TEST_F(Hinge, FasterMotorWrittenBackTakesEffect) {
  HingeJoint2D::Motor motor = hinge->motor();
  motor.motorSpeed *= 3;
  // The local Motor is a copy; the tripled speed, 3 * 90 = 270, means nothing to the joint until
  // it is set again.
  hinge->setMotor(motor);
  Steps(10);
  EXPECT_NEAR(Body(*cross).angularVelocity(), 270.0f, 0.1f);
}

TEST_F(Hinge, PinMovesWithTheBodyWhenCodeMovesIt) {
  Steps(5);
  // If the pin stayed at (100, 50), the joint would drag the cross back there; the connected
  // anchor has to move along with it.
  cross->transform().setPosition({900, -100, 0});
  Steps(20);
  EXPECT_NEAR(Position(*cross).x, 900.0f, 0.5f);
  EXPECT_NEAR(Position(*cross).y, -100.0f, 0.5f);
  EXPECT_NEAR(hinge->connectedAnchor().x, 900.0f, 0.5f);
}

class Effector : public PhysicsFixture {
 protected:
  Effector() {
    // The layer has to exist before the mask below looks it up by name.
    ticle = scene.layers().Add("Ticle");
    magnet = &scene.CreateObject("magnet");
    auto& area = magnet->AddComponent<engine::CircleCollider2D>();
    area.setRadius(200);
    area.setIsTrigger(true);
    area.setUsedByEffector(true);
    effector = &magnet->AddComponent<PointEffector2D>();
    // A negative magnitude pulls toward the centre: a particle at x = 100 gains negative x
    // velocity.
    effector->forceMagnitude = -50;
    effector->colliderMask = scene.layers().Mask({"Ticle"});
  }
  GameObject& Particle(std::string name, Vec2 at) {
    GameObject& particle = Ball(std::move(name), at, 15);
    particle.setLayer(ticle);
    return particle;
  }
  int ticle = 0;
  GameObject* magnet = nullptr;
  PointEffector2D* effector = nullptr;
};

TEST_F(Effector, PullsBodiesOfItsMaskTowardItsCentreWhileEnabled) {
  // Lies within the area's radius of 200. The far one, at distance 400 with radius 15, stays
  // outside, and the third is inside but on another layer, so range and mask are tested
  // separately.
  GameObject& near = Particle("near", {100, 0});
  GameObject& far = Particle("far", {0, 400});
  GameObject& other = Ball("other", {-100, 0}, 15);  // not on the mask
  Steps(10);
  EXPECT_LT(Body(near).velocity().x, -5.0f);
  EXPECT_NEAR(Body(near).velocity().y, 0.0f, 1e-3f);
  EXPECT_EQ(Body(far).velocity(), Vec2(0, 0));
  EXPECT_EQ(Body(other).velocity(), Vec2(0, 0));
  effector->SetEnabled(false);
  Vec2 coasting = Body(near).velocity();
  Steps(5);
  EXPECT_EQ(Body(near).velocity(), coasting);
}

TEST_F(Effector, AreaTakesPartInNoContactOrQuery) {
  auto& log = magnet->AddComponent<EntryLog>();
  GameObject& particle = Particle("particle", {100, 0});
  auto& particle_log = particle.AddComponent<EntryLog>();
  Steps(5);
  EXPECT_EQ(log.triggers, 0);
  EXPECT_EQ(particle_log.triggers, 0);
  // This point is inside the area but far from the particle, so only the area itself could be
  // found here.
  EXPECT_EQ(world.OverlapPoint({-150, 0}), nullptr);
}

TEST_F(Effector, AnAreaTurnedBackIntoAColliderIsFoundAgain) {
  Steps(1);
  auto* area = magnet->GetComponent<engine::CircleCollider2D>();
  area->setUsedByEffector(false);
  // No step runs between the flag and the query, so the switch must reach the world at once in
  // both directions.
  EXPECT_EQ(world.OverlapPoint({-150, 0}), area);
  area->setUsedByEffector(true);
  EXPECT_EQ(world.OverlapPoint({-150, 0}), nullptr);
}

TEST_F(Effector, FollowsItsBodyAsAChildArea) {
  GameObject& ball = Ball("ball", {500, 0});
  magnet->transform().SetParent(&ball.transform(), false);
  magnet->transform().setLocalPosition({0, 0, 0});
  // 100 units from the ball, within the area only if the area has followed its new parent to x =
  // 500.
  GameObject& particle = Particle("particle", {600, 0});
  Steps(10);
  EXPECT_LT(Body(particle).velocity().x, -5.0f);
  EXPECT_EQ(Body(ball).velocity(), Vec2(0, 0));  // neither pulled nor pushed by its own area
}

}  // namespace
}  // namespace physics_test
