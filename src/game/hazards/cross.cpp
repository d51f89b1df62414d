/*
 * Pins the hinge and scales its motor speed once at start, then switches the motor off and on as a
 * hazard freeze begins and ends.
 */
#include "game/hazards/cross.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/time_manager.h"
#include "game/world/block_chunk.h"

namespace game {

float Cross::SpeedFactor(int level) {
  // Level 10 gives 1.5; the cap of 3 is reached at level 40.
  return std::min(1.0f + 0.05f * static_cast<float>(level), 3.0f);
}

void Cross::OnStart() {
  j = gameObject().GetComponent<engine::HingeJoint2D>();
  body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!j) return;
  j->setConnectedAnchor(transform().position().xy());
  engine::HingeJoint2D::Motor motor = j->motor();
  // Multiplies the speed already on the joint, so running this twice would compound the factor.
  motor.motorSpeed *= SpeedFactor(BlockChunk::LEVEL);
  j->setMotor(motor);
}

void Cross::OnFrame() {
  if (!j) return;
  TimeManager* clock = TimeManager::instance();
  bool frozen = clock && clock->enemyTimeScale() == 0;
  if (!frozen) {
    if (!j->useMotor()) j->setUseMotor(true);
  } else if (j->useMotor()) {
    // With the motor merely off the body would coast on, so its spin is zeroed too, once per
    // freeze.
    if (body) body->setAngularVelocity(0);
    j->setUseMotor(false);
  }
}

}  // namespace game
