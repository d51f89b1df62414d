/*
 * Runs a Box2D world for a scene and keeps the transforms that game code edits and the poses of
 * the bodies in agreement. Queries sync lazily: frame hooks and registrations raise sync_due_, and
 * the next query then compares the transform clock and the destruction count with the last sync's
 * readings before it touches a body. Components register themselves as raw pointers the world does
 * not own, so they must unregister before they die.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/contact_delivery.h"
#include "engine/physics/detail/contact_recorder.h"
#include "engine/physics/detail/destruction_relay.h"
#include "engine/physics/detail/layer_matrix.h"
#include "engine/physics/detail/layer_roster.h"
#include "engine/physics/detail/overlap_query.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kEarthGravity = 9.81f;

// Removes the first match and keeps the order of the rest. An item that is not listed is ignored,
// which PointEffector2D relies on: it unregisters in OnDisable and again in its destructor.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      layers_(std::make_unique<LayerMatrix>()),
      roster_(std::make_unique<LayerRoster>()),
      contacts_(std::make_unique<ContactRecorder>()),
      relay_(std::make_unique<DestructionRelay>()),
      world_(std::make_unique<b2World>(b2Vec2(0, -kEarthGravity))) {
  // Box2D keeps these three as raw pointers. world_ is declared after their owners, so it is
  // destroyed before them and they stay valid for its whole life.
  world_->SetContactFilter(layers_.get());
  world_->SetContactListener(contacts_.get());
  world_->SetDestructionListener(relay_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  // Room for crowds first seen late in play: every ball's magnet switched on at once, a pile-up.
  delivering_.reserve(ContactRecorder::kRoomAhead);
  effectors_.reserve(kRoomAhead);
  pushed_.reserve(kRoomAhead);
  hinges_.reserve(kRoomAhead);
  shifting_.reserve(kRoomAhead);
}

// Components may outlive the world (a scene torn down after it): they let go of Box2D here.
PhysicsWorld::~PhysicsWorld() {
  // Unbind must not unregister the component, as that would erase from the list being walked.
  for (Collider2D* collider : colliders_) collider->Unbind();
  for (HingeJoint2D* hinge : hinges_) hinge->Unbind();
  for (Rigidbody2D* body : bodies_) body->Unbind();
  for (PointEffector2D* effector : effectors_) effector->Unbind();
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) {
  return scene.TryService<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
  return ToUnits(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 unitsPerSecondSquared) {
  world_->SetGravity(ToMeters(unitsPerSecondSquared));
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  layers_->Set(layerA, layerB, collide);
  // Box2D asks the filter when a contact is new or flagged for filtering, so a changed matrix
  // alone would leave existing contacts as they were.
  for (Collider2D* collider : colliders_) collider->Refilter();
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  return layers_->Get(layerA, layerB);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
  SyncIfDue();
  b2CircleShape circle;
  circle.m_radius = ToMeters(radius);
  b2Transform at(ToMeters(center), b2Rot(0));
  return OverlapQuery::First(*world_, *roster_, circle, at, layerMask);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  SyncIfDue();
  return OverlapQuery::First(*world_, *roster_, ToMeters(point), layerMask);
}

void PhysicsWorld::Gather(const b2AABB& box, std::uint32_t layerMask,
                          std::vector<b2Fixture*>& out) {
  SyncIfDue();
  OverlapQuery::Gather(*world_, box, layerMask, out);
}

void PhysicsWorld::SyncIfDue() {
  if (sync_due_) SyncTransforms();
}

// Skipped when no transform moved, nothing came, went or changed parent and no object was
// destroyed since the last sync began.
void PhysicsWorld::SyncTransforms() {
  std::uint64_t clock = scene_.transformChanges().now();
  std::uint64_t marks = scene_.destructionsMarked();
  if (unsynced_ || clock != synced_clock_ || marks != synced_marks_) {
    // The flag is lowered and both readings are stored before the work, so a registration or a
    // move during the sync still counts as news for the next call.
    unsynced_ = false;
    synced_clock_ = clock;
    synced_marks_ = marks;
    SyncBodies();
    SyncColliders();
  }
  sync_due_ = false;
}

void PhysicsWorld::SyncBodies() {
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
}

void PhysicsWorld::SyncBody(Rigidbody2D& body) {
  if (!body.body_) return;
  // RefreshEnabled counts a destroyed object as off, so this takes the body out of the simulation;
  // the Box2D body itself stays until the component destroys it.
  if (body.gameObject().isDestroyed()) {
    body.RefreshEnabled();
    return;
  }
  if (!body.transform().ChangedSince(body.synced_at_)) return;
  body.synced_at_ = scene_.transformChanges().now();
  Vec2 position = body.transform().position().xy();
  float rotation = body.transform().rotation();
  // A transform can change without moving the body, for example in z alone. Returning here keeps a
  // sleeping body asleep, which SetAwake below would wake.
  if (position == body.synced_position_ && rotation == body.synced_rotation_) return;
  // Taken before synced_position_ is overwritten: a body teleported from (2, 3) to (5, 3) shifts
  // its hinges by (3, 0), and one turned in place by (0, 0).
  Vec2 delta = position - body.synced_position_;
  body.body_->SetTransform(ToMeters(position), ToRadians(rotation));
  body.body_->SetAwake(true);
  body.synced_position_ = position;
  body.synced_rotation_ = rotation;
  ShiftHinges(body, delta);
}

void PhysicsWorld::SyncColliders() {
  // A copy kept between syncs, so a sync allocates nothing once it has grown.
  syncing_.assign(colliders_.begin(), colliders_.end());
  std::uint64_t now = scene_.transformChanges().now();
  for (Collider2D* collider : syncing_) {
    if (collider->gameObject().isDestroyed()) {
      collider->Detach();
    } else {
      collider->Sync(now);
    }
  }
}

// Over a copy, as a shifted hinge registers again; the copy borrows a kept buffer, so a steady
// frame allocates nothing (a nested call starts empty).
void PhysicsWorld::ShiftHinges(const Rigidbody2D& body, Vec2 delta) {
  std::vector<HingeJoint2D*> hinges;
  hinges.swap(shifting_);
  hinges.assign(hinges_.begin(), hinges_.end());
  for (HingeJoint2D* hinge : hinges) {
    if (hinge->body() == &body) hinge->Shift(delta);
  }
  shifting_.swap(hinges);
}

void PhysicsWorld::ApplyEffectors() {
  // Apply clears pushed_ before it gathers, so one buffer serves all effectors in turn. A body
  // overlapped by two of them gets both forces, which Box2D adds up until the step.
  for (std::size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->Apply(pushed_);
}

void PhysicsWorld::WriteBackTransforms() {
  for (Rigidbody2D* body : bodies_) {
    b2Body* b = body->body_;
    if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
    Transform& t = body->transform();
    Vec2 p = ToUnits(b->GetPosition());
    // Box2D knows only the plane, so the transform's own z is carried over.
    t.setPosition({p.x, p.y, t.position().z});
    t.setRotation(ToDegrees(b->GetAngle()));
    // Without this the next sync would take the world's own write for a teleport, and ShiftHinges
    // would drag the pins along with a swinging body.
    body->NoteSyncedPose();
  }
}

void PhysicsWorld::OnPhysicsStep(float fixedDelta) {
  SyncTransforms();
  ApplyEffectors();
  world_->Step(fixedDelta, kVelocityIterations, kPositionIterations);
  WriteBackTransforms();
  // Contacts are delivered after the write-back, so handlers read the transforms this step
  // produced.
  contacts_->Take(delivering_);
  for (const ContactEvent& event : delivering_) DeliverContact(event);
  // Raised last, because the sync at the top lowered it and the write-back and the handlers may
  // have moved transforms since.
  sync_due_ = true;
}

// This hook and the two below do no syncing themselves. Transforms may have moved during the
// phase, so the first query afterwards pays for the check, and a phase without queries pays
// nothing.
void PhysicsWorld::OnTweens(float /*deltaTime*/, float /*realDelta*/) {
  sync_due_ = true;
}

void PhysicsWorld::OnDraw() {
  sync_due_ = true;
}

void PhysicsWorld::OnFrameEnd(float /*realDelta*/) {
  sync_due_ = true;
}

void PhysicsWorld::Register(Rigidbody2D& body) {
  bodies_.push_back(&body);
  MarkSyncDue();
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
  EraseOne(bodies_, &body);
}

void PhysicsWorld::Register(Collider2D& collider) {
  colliders_.push_back(&collider);
  roster_->Place(collider, collider.QueryLayer());
  MarkSyncDue();
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  EraseOne(colliders_, &collider);
  roster_->Place(collider, -1);
  MarkSyncDue();
}

void PhysicsWorld::Register(HingeJoint2D& hinge) {
  hinges_.push_back(&hinge);
}

void PhysicsWorld::Unregister(HingeJoint2D& hinge) {
  EraseOne(hinges_, &hinge);
}

void PhysicsWorld::Register(PointEffector2D& effector) {
  effectors_.push_back(&effector);
}

void PhysicsWorld::Unregister(PointEffector2D& effector) {
  EraseOne(effectors_, &effector);
}

}  // namespace engine
