#pragma once
// A turret with several cannons on one rotating body: before each volley it turns by a fixed step,
// then every cannon fires one bullet.
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "game/hazards/turret.h"

namespace game {

class LaserMultiTurret : public Turret {
 public:
  static constexpr float kUpperFloor = 2;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  static float ComputeAngle(engine::Vec2 ri) { return Turret::ComputeAngle(ri); }
  void Shoot();

  // Firing direction and muzzle of each cannon at body angle 0; one bullet per muzzle.
  std::vector<engine::Vec2> direction;
  std::vector<engine::Vec3> origin;
  // Degrees added to the body angle before each volley.
  float speed_w = 45;
  // Body angle in degrees, kept within -360 ... 360.
  float r = 0;
};

}  // namespace game
