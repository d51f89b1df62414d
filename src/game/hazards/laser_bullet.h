#pragma once
// A laser bullet: flies straight along its own x axis, hangs while hazards are frozen, and kills
// or unshields the first ball it touches.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

class LaserBullet : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE{18, 12};

  void OnCreate() override;
  void OnFrame() override;

  engine::Vec2 direction() const { return _direction; }
  void direction(engine::Vec2 value) { _direction = value; }
  bool isDead() const { return _isDead; }
  void isDead(bool value) { _isDead = value; }

  // The bullet template keeps it.
  static constexpr float kSpeed = 200;
  float speed = kSpeed;

 private:
  bool OutOfView() const;
  void Fly(float dt);

  engine::Vec2 _direction;
  bool _isDead = false;
  engine::PhysicsWorld* physics = nullptr;
  std::uint32_t heroMask = 0;
};

}  // namespace game
