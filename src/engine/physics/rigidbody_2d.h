#pragma once
// A 2D rigid body. The colliders on its object and on its children (down to the next body) move
// with it. World units, degrees and seconds throughout; the Box2D body is made on first need.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };
  enum class ForceMode {
    Force,    // spread over the next physics step
    Impulse,  // changes the velocity by impulse / mass at once
  };

  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  void setBodyType(BodyType type);
  // Kilograms; the colliders' shapes only place the centre of mass and the inertia.
  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravity_scale_; }
  void setGravityScale(float scale);
  // Linear and angular damping, per second.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angular_drag_; }
  void setAngularDrag(float drag);
  // Off: the body leaves the simulation (no contacts, no motion) but keeps its state.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  Vec2 velocity() const;
  void setVelocity(Vec2 unitsPerSecond);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  // Degrees; the body's pose as of the last physics sync.
  Vec2 position() const;
  float rotation() const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class HingeJoint2D;
  b2Body* EnsureBody();
  void CreateBody(PhysicsWorld& world);
  void RebindChildColliders();
  void ApplyMass();
  void RefreshEnabled();
  void DestroyBody();
  // Called by the world: nothing of Box2D is left to touch.
  void Unbind();
  void NoteSyncedPose();

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  bool simulated_ = true;
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  Vec2 synced_position_;
  float synced_rotation_ = 0;
  // The transform clock's reading when the pose above was taken.
  std::uint64_t synced_at_ = 0;
};

}  // namespace engine
