/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body that EnsureBody
 * makes on demand. Setters for stored settings work without a body, since CreateBody copies the
 * values later; velocity, force and sleep calls have no field to wait in, so they create the body.
 * While body_ is null, getters fall back to the transform or to zero. Disabling only switches the
 * Box2D body off, while destruction removes it.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/wake_touching.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
b2BodyType ToBox2D(Rigidbody2D::BodyType type) {
  switch (type) {
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
      return b2_staticBody;
    case Rigidbody2D::BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  DestroyBody();
}

void Rigidbody2D::setBodyType(BodyType type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToBox2D(type));
  // SetType makes Box2D recompute the mass from the fixtures' densities, so the set mass has to be
  // put back.
  ApplyMass();
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
  gravity_scale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  angular_drag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  RefreshEnabled();
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? ToUnits(body_->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 unitsPerSecond) {
  // With no world, or on a destroyed object, EnsureBody returns null and the velocity is dropped,
  // not kept for later.
  if (b2Body* body = EnsureBody()) body->SetLinearVelocity(ToMeters(unitsPerSecond));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? ToDegrees(body_->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (b2Body* body = EnsureBody()) body->SetAngularVelocity(ToRadians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  b2Body* body = EnsureBody();
  if (!body) return;
  if (mode == ForceMode::Impulse) {
    // Both calls act at the centre of mass, so they add no spin, and Box2D ignores them on bodies
    // that are not dynamic.
    body->ApplyLinearImpulseToCenter(ToMeters(force), true);
  } else {
    body->ApplyForceToCenter(ToMeters(force), true);
  }
}

Vec2 Rigidbody2D::position() const {
  return body_ ? ToUnits(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return body_ ? ToDegrees(body_->GetAngle()) : transform().rotation();
}

void Rigidbody2D::Sleep() {
  if (b2Body* body = EnsureBody()) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = EnsureBody()) body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
  return body_ && !body_->IsAwake();
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  // Needed when the component is enabled again: EnsureBody then returns the existing body at once,
  // still switched off.
  RefreshEnabled();
}

void Rigidbody2D::OnDisable() {
  RefreshEnabled();
}

void Rigidbody2D::OnDestroy() {
  DestroyBody();
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  PhysicsWorld* world = PhysicsWorld::Of(scene());
  if (!world || gameObject().isDestroyed()) return nullptr;
  CreateBody(*world);
  // body_ is already set here, so a collider that asks for the body while rebinding gets this one
  // instead of starting a second creation.
  RebindChildColliders();
  return body_;
}

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
  world_ = &world;
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position = ToMeters(transform().position().xy());
  def.angle = ToRadians(transform().rotation());
  def.gravityScale = gravity_scale_;
  def.linearDamping = drag_;
  def.angularDamping = angular_drag_;
  // Starts off, so that RefreshEnabled below alone decides whether the body takes part.
  def.enabled = false;
  body_ = world.b2().CreateBody(&def);
  NoteSyncedPose();
  world.Register(*this);
  RefreshEnabled();
  ApplyMass();
}

// Colliders below that stood alone (or on another body) before this body existed join it.
void Rigidbody2D::RebindChildColliders() {
  gameObject().ForEachComponentInChildren<Collider2D>(true, [](Collider2D& c) { c.Rebind(); });
}

// The set mass, with the centre and the inertia's shape taken from the solid colliders.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Resetting first makes the scaling start from the current colliders. If they give mass 2 and
  // inertia 3 and the set mass is 4, the inertia becomes 6 and the mass 4.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  data.I *= mass_ / data.mass;
  data.mass = mass_;
  body_->SetMassData(&data);
}

void Rigidbody2D::RefreshEnabled() {
  if (!body_) return;
  bool on = simulated_ && isActiveAndEnabled() && !gameObject().isDestroyed();
  // Leaving early when nothing changes avoids waking neighbours for no reason.
  if (body_->IsEnabled() == on) return;
  // Must come before SetEnabled: switching a body off makes Box2D destroy its contacts, and with
  // them the record of what it touched.
  WakeTouching(*body_);
  body_->SetEnabled(on);
}

void Rigidbody2D::DestroyBody() {
  if (!body_ || !world_) return;
  world_->Unregister(*this);
  b2Body* body = body_;
  // Cleared before Box2D destroys the body, so a call back into this component finds none. The
  // destructor's call after OnDestroy returns early for the same reason.
  body_ = nullptr;
  WakeTouching(*body);
  world_->b2().DestroyBody(body);
}

void Rigidbody2D::Unbind() {
  body_ = nullptr;
  world_ = nullptr;
}

// Records the transform's current pose as one the Box2D body already has, so SyncBody acts only on
// later moves by game code.
void Rigidbody2D::NoteSyncedPose() {
  synced_at_ = scene().transformChanges().now();
  synced_position_ = transform().position().xy();
  synced_rotation_ = transform().rotation();
}

}  // namespace engine
