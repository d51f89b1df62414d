/*
 * When Box2D implicitly destroys a joint or fixture, the owner found through its user data drops
 * its pointer, so it won't destroy the same thing again.
 */
#include "engine/physics/detail/destruction_relay.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"

namespace engine {

void DestructionRelay::SayGoodbye(b2Joint* joint) {
  if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
    hinge->ForgetJoint();
  }
}

void DestructionRelay::SayGoodbye(b2Fixture* fixture) {
  if (auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) {
    collider->ForgetFixture();
  }
}

}  // namespace engine
