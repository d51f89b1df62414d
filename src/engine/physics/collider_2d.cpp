/*
 * Keeps one Box2D fixture in step with a collider's settings, transform and place in the
 * hierarchy. Attach picks the body, computes a placement and has the derived class create the
 * fixture; Detach undoes this, and Rebind does both when the nearest rigidbody has changed. In
 * between, Reshape and Sync recompute the placement and write it into the live shape. A non-null
 * fixture_ marks the attached state: setters store their value either way but touch Box2D only
 * then, so values set earlier go in when the fixture is made.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/detail/layer_matrix.h"
#include "engine/physics/detail/layer_roster.h"
#include "engine/physics/detail/wake_touching.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
float Density(bool solid) {
  return solid ? 1.0f : 0.0f;
}
Vec2 Rotate(Vec2 v, float degrees) {
  float rad = ToRadians(degrees);
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}
}  // namespace

Collider2D::~Collider2D() {
  Detach();
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}

void Collider2D::setIsTrigger(bool trigger) {
  trigger_ = trigger;
  if (!fixture_) return;
  WakeTouching(*fixture_);
  fixture_->SetSensor(trigger);
  // A trigger or effector area gets density 0 and so adds no mass. SetDensity leaves the body's
  // mass as it was, hence the ApplyMass that follows.
  fixture_->SetDensity(Density(Solid()));
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (fixture_) fixture_->SetRestitution(bounciness);
}

void Collider2D::setUsedByEffector(bool used) {
  if (used == used_by_effector_) return;
  used_by_effector_ = used;
  if (!fixture_) return;
  // The flag decides which body holds the fixture, and a fixture can't change bodies, so it is
  // built again.
  Detach();
  Attach();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // rigidbody_ is only meaningful while a fixture exists; before that the hierarchy is searched
  // for the one Attach would pick.
  return fixture_ ? rigidbody_ : gameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
  Attach();
}

void Collider2D::OnDisable() {
  Detach();
}

void Collider2D::OnLayerChanged() {
  if (!fixture_) return;
  WakeTouching(*fixture_);
  Refilter();
}

void Collider2D::Refilter() {
  fixture_->SetFilterData(world_->layerMatrix().FilterFor(gameObject().layer(), used_by_effector_));
  world_->roster().Place(*this, QueryLayer());
}

int Collider2D::QueryLayer() const {
  int layer = gameObject().layer();
  return used_by_effector_ || layer < 0 || layer >= LayerTable::kCount ? -1 : layer;
}

void Collider2D::OnHierarchyChanged() {
  Rebind();
  if (world_) world_->MarkSyncDue();
}

void Collider2D::Reshape() {
  if (fixture_) ApplyPlacement(ComputePlacement());
}

b2Fixture* Collider2D::MakeFixture(b2Body& body, const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = Density(Solid());
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = trigger_;
  def.filter = world_->layerMatrix().FilterFor(gameObject().layer(), used_by_effector_);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  return body.CreateFixture(&def);
}

// An effector's area lies on a body of its own that Box2D never simulates, so it stays out of the
// broad phase, where its wide bounds would pair with everything around it on every step.
void Collider2D::Attach() {
  if (fixture_) return;
  PhysicsWorld* world = PhysicsWorld::Of(scene());
  if (!world || gameObject().isDestroyed()) return;
  world_ = world;
  Rigidbody2D* rigidbody = gameObject().GetComponentInParent<Rigidbody2D>();
  b2Body* body = rigidbody ? rigidbody->EnsureBody() : nullptr;
  // A rigidbody that yields no body leaves the collider without a fixture, instead of turning it
  // into a static one.
  if (rigidbody && !body) return;
  if (!body || used_by_effector_) {
    b2BodyDef def;
    // Remembering the pose the body is created with lets Sync tell a real move from a mere change
    // of scale.
    synced_position_ = transform().position().xy();
    synced_rotation_ = transform().rotation();
    def.position = ToMeters(synced_position_);
    def.angle = ToRadians(synced_rotation_);
    def.enabled = !used_by_effector_;
    body = own_body_ = world->b2().CreateBody(&def);
  }
  // Must be set before ComputePlacement, which uses it to choose the frame the placement is
  // measured in.
  rigidbody_ = rigidbody;
  synced_at_ = scene().transformChanges().now();
  placement_ = ComputePlacement();
  fixture_ = CreateFixture(*body, placement_);
  world->Register(*this);
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::Detach() {
  if (!fixture_) return;
  // ForgetFixture clears these members, so copies are kept for the destruction below. It leaves
  // world_ set, which DestroyBody still needs.
  b2Fixture* fixture = fixture_;
  b2Body* own_body = own_body_;
  Rigidbody2D* rigidbody = rigidbody_;
  WakeTouching(*fixture);
  ForgetFixture();
  if (own_body) {
    // Destroying the body takes its fixture along, so only a fixture on a rigidbody's body is
    // destroyed by itself.
    world_->b2().DestroyBody(own_body);
  } else {
    fixture->GetBody()->DestroyFixture(fixture);
  }
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::Rebind() {
  if (!fixture_ || gameObject().GetComponentInParent<Rigidbody2D>() == rigidbody_) return;
  Detach();
  Attach();
}

Collider2D::Placement Collider2D::ComputePlacement() const {
  Vec3 scale = transform().lossyScale();
  Vec2 half = HalfExtent({std::fabs(scale.x), std::fabs(scale.y)});
  Placement placement;
  // The floor keeps a zero size or scale from giving a degenerate shape.
  placement.halfExtent = {std::max(ToMeters(half.x), b2_linearSlop),
                          std::max(ToMeters(half.y), b2_linearSlop)};
  // Walk the local transforms up to the body's object, whose own pose is the body's.
  const Transform* top = rigidbody_ ? &rigidbody_->transform() : &transform();
  Vec2 center = offset_;
  float angle = 0;
  for (const Transform* t = &transform(); t && t != top; t = t->parent()) {
    Vec3 s = t->localScale();
    // Each level applies scale, then rotation, then translation. With offset (64, 0), local scale
    // 2, a turn of 90 degrees and local position (10, 0), the center becomes (128, 0), then (0,
    // 128), then (10, 128).
    center = Rotate({center.x * s.x, center.y * s.y}, t->localRotation()) + t->localPosition().xy();
    angle += t->localRotation();
  }
  Vec3 top_scale = top->lossyScale();
  // The body carries position and rotation but no scale, so the top object's world scale is
  // multiplied in here: (10, 128) under a scale of 2 is (20, 256) units, or (0.3125, 4) meters.
  placement.center = {ToMeters(center.x * top_scale.x), ToMeters(center.y * top_scale.y)};
  placement.angle = ToRadians(angle);
  return placement;
}

void Collider2D::Sync(std::uint64_t now) {
  if (!fixture_ || !transform().ChangedSince(synced_at_)) return;
  synced_at_ = now;
  Placement placement = ComputePlacement();
  bool reshaped = !(placement == placement_);
  if (reshaped) ApplyPlacement(placement);
  // A carried effector area is placed at its carrier's pose when the effector reads it.
  if (!own_body_ || rigidbody_) return;
  Vec2 position = transform().position().xy();
  float rotation = transform().rotation();
  // A change of scale alone ends here, without waking the neighbours or moving the body.
  if (position == synced_position_ && rotation == synced_rotation_) return;
  synced_position_ = position;
  synced_rotation_ = rotation;
  // Wakes the neighbours while the contacts of the old pose are still listed.
  WakeTouching(*own_body_);
  own_body_->SetTransform(ToMeters(position), ToRadians(rotation));
}

b2Body* Collider2D::carrier() const {
  if (!fixture_) return nullptr;
  return rigidbody_ ? rigidbody_->body_ : fixture_->GetBody();
}

// Reshapes in place, so running contacts go on (a growing ball touching a spike is not hit anew).
void Collider2D::ApplyPlacement(const Placement& placement) {
  placement_ = placement;
  WriteShape(*fixture_->GetShape(), placement);
  b2Body* body = fixture_->GetBody();
  // Setting the same pose again makes Box2D recompute the fixture's bounds in the broad phase;
  // writing to the shape alone would leave the old ones in place.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  body->SetAwake(true);
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::ForgetFixture() {
  if (world_) world_->Unregister(*this);
  fixture_ = nullptr;
  own_body_ = nullptr;
  rigidbody_ = nullptr;
}

// Unlike ForgetFixture, this does not call the world to unregister; it drops world_ too and resets
// the roster layer, so a later Detach does nothing.
void Collider2D::Unbind() {
  fixture_ = nullptr;
  own_body_ = nullptr;
  rigidbody_ = nullptr;
  world_ = nullptr;
  rostered_layer_ = -1;
}

}  // namespace engine
