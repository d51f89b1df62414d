#pragma once
// A single laser turret on a floor or ceiling: at random intervals it swings its cannon to one of
// three directions and fires one bullet.
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "game/hazards/turret.h"

namespace game {

class LaserTurret : public Turret {
 public:
  static constexpr float kUpperFloor = 1.5f;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void ComputeAngle();
  void Shoot();

  // The barrel child; its sprite points up at rotation 0.
  engine::GameObject* cannon = nullptr;
  // y comes from the scene (up on a floor, down on a ceiling); x is drawn before each shot.
  engine::Vec2 direction{0, 1};
  // Where bullets appear, from the turret's position (not rotated).
  engine::Vec3 origin;
  float r = 90;
};

}  // namespace game
