/*
 * Pins a rigidbody to a point in the world with a revolute joint between the world's ground body
 * and its own. CreateJoint needs a Rigidbody2D on the same object and does nothing without a body.
 * Motor settings go straight into a live joint, whereas a change of either anchor destroys and
 * recreates it. Settings made while there is no joint are kept for the next one.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
  DestroyJoint();
}

void HingeJoint2D::setAnchor(Vec2 local) {
  anchor_ = local;
  if (!joint_) return;
  DestroyJoint();
  CreateJoint();
}

Vec2 HingeJoint2D::connectedAnchor() const {
  // With neither a joint nor a chosen pin, this previews where the pin would land: at the anchor's
  // present world position.
  return joint_ || connected_anchor_set_ ? connected_anchor_ : transform().TransformPoint(anchor_);
}

void HingeJoint2D::setConnectedAnchor(Vec2 world) {
  // The body first catches up with any move, so that later moves carry the new pin along.
  if (joint_) world_->SyncBody(*rigidbody_);
  connected_anchor_ = world;
  connected_anchor_set_ = true;
  if (!joint_) return;
  DestroyJoint();
  CreateJoint();
}

void HingeJoint2D::setUseMotor(bool use) {
  use_motor_ = use;
  if (joint_) joint_->EnableMotor(use);
}

void HingeJoint2D::setMotor(Motor motor) {
  motor_ = motor;
  if (!joint_) return;
  joint_->SetMotorSpeed(ToRadians(motor.motorSpeed));
  joint_->SetMaxMotorTorque(TorqueToMeters(motor.maxMotorTorque));
}

void HingeJoint2D::OnEnable() {
  CreateJoint();
}

void HingeJoint2D::OnDisable() {
  DestroyJoint();
}

void HingeJoint2D::CreateJoint() {
  if (joint_) return;
  Rigidbody2D* rigidbody = gameObject().GetComponent<Rigidbody2D>();
  b2Body* body = rigidbody ? rigidbody->EnsureBody() : nullptr;
  if (!body) return;
  rigidbody_ = rigidbody;
  world_ = rigidbody->world_;
  // The body must stand where its transform is before its pose is read for the pin and the
  // reference angle.
  world_->SyncBody(*rigidbody);
  Vec3 scale = transform().lossyScale();
  // Box2D bodies have no scale, so it goes into the anchor: (32, 0) at a world scale of 2 is 64
  // units, or 1 meter.
  b2Vec2 local_anchor = ToMeters(Vec2(anchor_.x * scale.x, anchor_.y * scale.y));
  // Without a chosen pin, the body is held where it is. The flag stays false, so a later
  // CreateJoint takes the pin from the pose of that time.
  if (!connected_anchor_set_) connected_anchor_ = ToUnits(body->GetWorldPoint(local_anchor));
  b2RevoluteJointDef def;
  def.bodyA = &world_->ground();
  def.bodyB = body;
  def.localAnchorA = ToMeters(connected_anchor_);
  def.localAnchorB = local_anchor;
  // Makes the joint's angle zero at the present pose.
  def.referenceAngle = body->GetAngle();
  def.enableMotor = use_motor_;
  def.motorSpeed = ToRadians(motor_.motorSpeed);
  def.maxMotorTorque = TorqueToMeters(motor_.maxMotorTorque);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint_ = static_cast<b2RevoluteJoint*>(world_->b2().CreateJoint(&def));
  world_->Register(*this);
}

void HingeJoint2D::DestroyJoint() {
  if (!joint_) return;
  b2RevoluteJoint* joint = joint_;
  // Unregisters and clears joint_ first, which is why the pointer is copied; world_ survives for
  // the call below.
  ForgetJoint();
  world_->b2().DestroyJoint(joint);
}

void HingeJoint2D::ForgetJoint() {
  if (world_) world_->Unregister(*this);
  joint_ = nullptr;
}

// Game code moved the body: the pin goes along instead of dragging it back.
void HingeJoint2D::Shift(Vec2 delta) {
  connected_anchor_ += delta;
  // Without the flag, CreateJoint would derive the pin from the body again and discard the shifted
  // one.
  connected_anchor_set_ = true;
  DestroyJoint();
  CreateJoint();
}

// Lets go of everything without calling Box2D or the world; with joint_ null, a later DestroyJoint
// returns at once.
void HingeJoint2D::Unbind() {
  joint_ = nullptr;
  rigidbody_ = nullptr;
  world_ = nullptr;
}

}  // namespace engine
