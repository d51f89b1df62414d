#pragma once
// Pins the Rigidbody2D on the same object to a point of the world, about which it turns, with an
// optional motor. When game code moves the body, the pin moves with it.
#include "engine/core/component.h"
#include "engine/core/vec2.h"

class b2RevoluteJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class HingeJoint2D : public Component {
 public:
  struct Motor {
    float motorSpeed = 0;          // degrees per second, counter-clockwise positive
    float maxMotorTorque = 10000;  // kg·unit²/s²
  };

  ~HingeJoint2D() override;

  // The pin on the body, in the object's local space.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 local);
  // The pin in the world; until set, wherever the anchor is when the joint is made.
  Vec2 connectedAnchor() const;
  void setConnectedAnchor(Vec2 world);
  bool useMotor() const { return use_motor_; }
  void setUseMotor(bool use);
  Motor motor() const { return motor_; }
  void setMotor(Motor motor);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class DestructionRelay;
  void CreateJoint();
  void DestroyJoint();
  void Shift(Vec2 delta);
  void ForgetJoint();
  void Unbind();
  const Rigidbody2D* body() const { return rigidbody_; }

  Vec2 anchor_;
  Vec2 connected_anchor_;
  bool connected_anchor_set_ = false;
  bool use_motor_ = false;
  Motor motor_;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
};

}  // namespace engine
