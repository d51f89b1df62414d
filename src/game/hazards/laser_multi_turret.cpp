#include "game/hazards/laser_multi_turret.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"

namespace game {

namespace {
engine::Vec2 Rotate(engine::Vec2 v, float degrees) {
  float a = degrees * 3.14159265f / 180.0f;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// On every enable, not once at creation: the pool hands the same turret out again at a
// later LEVEL, and it must fire like a fresh one.
void LaserMultiTurret::OnEnable() {
  CreateClock(kUpperFloor);
}

void LaserMultiTurret::OnStart() {
  transform().setLocalRotation(r);
}

void LaserMultiTurret::OnFrame() {
  if (!Due()) return;
  r += speed_w;
  if (r > 360) r -= 360;
  if (r < -360) r += 360;
  engine::TweenLocalRotate(tweens(), transform(), r, kAimSeconds).OnComplete([this] { Shoot(); });
}

void LaserMultiTurret::Shoot() {
  engine::Vec3 at = transform().position();
  for (std::size_t i = 0; i < origin.size() && i < direction.size(); ++i) {
    engine::Vec2 muzzle = Rotate(origin[i].xy(), r);
    MakeBullet(at + engine::Vec3(muzzle, origin[i].z), Rotate(direction[i], r));
  }
  PlayShoot();
}

}  // namespace game
