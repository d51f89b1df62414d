#pragma once
// A collision shape on an object. It moves with the nearest Rigidbody2D on its object or a parent,
// or stands as a static body of its own when there is none. Its size follows the object's world
// scale; it takes the object's physics layer; disabling it (or its object) takes it out of every
// contact and query.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  // An effector's area: it moves with its body but touches nothing and no query finds it.
  bool usedByEffector() const { return used_by_effector_; }
  void setUsedByEffector(bool used);

  // The body this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  void OnHierarchyChanged() override;

 protected:
  // Where the shape sits in its body's frame, in meters.
  struct Placement {
    Vec2 center;
    float angle = 0;  // radians
    Vec2 halfExtent;
    bool operator==(const Placement&) const = default;
  };
  // Half size in world units at the given absolute world scale.
  virtual Vec2 HalfExtent(Vec2 absoluteScale) const = 0;
  virtual void WriteShape(b2Shape& shape, const Placement& placement) const = 0;
  virtual b2Fixture* CreateFixture(b2Body& body, const Placement& placement) = 0;
  // Called by the derived shapes when their size setting changes.
  void Reshape();

  // The fixture with this collider's material, filter and sensor flag.
  b2Fixture* MakeFixture(b2Body& body, const b2Shape& shape);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class DestructionRelay;
  friend class PointEffector2D;
  friend class LayerRoster;
  void Attach();
  void Detach();
  void Rebind();
  // The fixture's filter follows the layer, the effector flag and the layer matrix.
  void Refilter();
  // The layer queries find it on, or -1 when none does.
  int QueryLayer() const;
  Placement ComputePlacement() const;
  // The Box2D body the shape moves with (an effector's area lies on a body of its own).
  b2Body* carrier() const;
  // Called by the world before a step: follow scale, offset and (for a static one) the transform.
  // `now` is the transform clock's reading; nothing is read when no transform it follows changed.
  void Sync(std::uint64_t now);
  void ApplyPlacement(const Placement& placement);
  // The fixture is gone (with its body, or about to be): forget it.
  void ForgetFixture();
  void Unbind();
  bool Solid() const { return !trigger_ && !used_by_effector_; }

  Vec2 offset_;
  bool trigger_ = false;
  bool used_by_effector_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* own_body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  int rostered_layer_ = -1;
  Placement placement_;
  Vec2 synced_position_;
  float synced_rotation_ = 0;
  std::uint64_t synced_at_ = 0;
};

}  // namespace engine
