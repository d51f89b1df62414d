#include "game/hazards/laser_turret.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"

namespace game {

// On every enable, not once at creation: the pool hands the same turret out again at a
// later LEVEL, and it must fire like a fresh one.
void LaserTurret::OnEnable() {
  CreateClock(kUpperFloor);
}

void LaserTurret::OnStart() {
  ComputeAngle();
  if (cannon) cannon->transform().setLocalRotation(r - 90);
}

void LaserTurret::OnFrame() {
  if (!Due()) return;
  direction.x = static_cast<float>(scene().random().Range(-1, 2));
  ComputeAngle();
  if (!cannon) {
    Shoot();
    return;
  }
  engine::TweenLocalRotate(tweens(), cannon->transform(), r - 90, kAimSeconds).OnComplete([this] {
    Shoot();
  });
}

void LaserTurret::ComputeAngle() {
  r = Turret::ComputeAngle(direction);
}

void LaserTurret::Shoot() {
  MakeBullet(transform().position() + origin, direction);
  PlayShoot();
}

}  // namespace game
