#pragma once
// 2D physics on Box2D, spoken in world units: the simulation, its layer matrix, overlap queries
// and contact delivery. One per scene, registered as a service and a frame hook.
//
// Each fixed step: bodies follow any transform that game code changed (teleport), effectors push,
// Box2D steps, moving bodies write their transforms back, then collision and trigger entries are
// delivered. Entries are collected during the step and delivered after it, in Box2D's contact
// order, so handlers may create, move, re-layer, disable and destroy bodies. An entry goes to the
// components of the collider's object and, when that collider sits on a child of its body, to the
// body's object as well; `other` is always the other collider's object. A Collision's normal
// points from the other object toward the receiver and its relativeVelocity is the other side's
// velocity minus the receiver's at the contact point. Marked-for-destruction objects deliver and
// receive nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/core/vec2.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;
class PointEffector2D;
class LayerMatrix;
class LayerRoster;
class ContactRecorder;
struct ContactEvent;
class DestructionRelay;

class PhysicsWorld : public FrameHook {
 public:
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;

  explicit PhysicsWorld(Scene& scene);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // The scene's world, or null when the scene runs without physics.
  static PhysicsWorld* Of(const Scene& scene);

  Scene& scene() const { return scene_; }

  // World units per second squared; Earth's gravity at our scale until the scene sets it.
  Vec2 gravity() const;
  void setGravity(Vec2 unitsPerSecondSquared);

  // Layers collide with every layer unless the scene says otherwise; symmetric, applies at once.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // The first collider on a layer of the mask whose shape overlaps the circle or holds the point;
  // triggers count, effector areas do not. Null when none.
  Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
  Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
  // Every fixture those queries would test for the mask whose bounds touch `box` (meters).
  void Gather(const b2AABB& box, std::uint32_t layerMask, std::vector<b2Fixture*>& out);

  // Moves bodies to the transforms game code has set. Steps do it themselves, and a query does it
  // when anything may have moved since (a frame phase passed, or a collider or body came, went or
  // changed parent); call it before a query that follows a plain transform move in the same phase.
  void SyncTransforms();

  void OnPhysicsStep(float fixedDelta) override;
  void OnTweens(float deltaTime, float realDelta) override;
  void OnDraw() override;
  void OnFrameEnd(float realDelta) override;

 private:
  static constexpr std::size_t kRoomAhead = 256;
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class HingeJoint2D;
  friend class PointEffector2D;
  friend class DestructionRelay;

  b2World& b2() { return *world_; }
  b2Body& ground() { return *ground_; }
  const LayerMatrix& layerMatrix() const { return *layers_; }
  LayerRoster& roster() { return *roster_; }
  void MarkSyncDue() { sync_due_ = unsynced_ = true; }
  void SyncIfDue();
  void SyncBodies();
  // Teleports one body to its object's transform when game code moved it.
  void SyncBody(Rigidbody2D& body);
  void SyncColliders();
  void ApplyEffectors();
  void WriteBackTransforms();
  void DeliverContacts();
  void ShiftHinges(const Rigidbody2D& body, Vec2 delta);

  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Register(HingeJoint2D& hinge);
  void Unregister(HingeJoint2D& hinge);
  void Register(PointEffector2D& effector);
  void Unregister(PointEffector2D& effector);

  Scene& scene_;
  std::unique_ptr<LayerMatrix> layers_;
  std::unique_ptr<LayerRoster> roster_;
  std::unique_ptr<ContactRecorder> contacts_;
  std::unique_ptr<DestructionRelay> relay_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> syncing_;
  std::vector<ContactEvent> delivering_;
  std::vector<HingeJoint2D*> hinges_;
  std::vector<HingeJoint2D*> shifting_;
  std::vector<PointEffector2D*> effectors_;
  // The bodies an effector pushes, gathered in one kept list.
  std::vector<b2Body*> pushed_;
  bool sync_due_ = true;
  // What the last sync started from: a sync from the same state would change nothing.
  bool unsynced_ = true;
  std::uint64_t synced_clock_ = 0;
  std::uint64_t synced_marks_ = 0;
};

}  // namespace engine
