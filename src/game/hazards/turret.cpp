/*
 * Gives the turrets built on it a shot clock, bullet creation and a firing sound. CreateClock must
 * run first, since it draws the interval and finds the layer for the bullets; Due is then asked
 * each frame and answers true when a shot should start. The interval is drawn once, so a turret
 * keeps its rhythm until the next CreateClock.
 */
#include "game/hazards/turret.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/hazards/laser_bullet.h"
#include "game/hazards/time_manager.h"
#include "game/world/block_chunk.h"
#include "game/world/camera_follow.h"

namespace game {

float Turret::ComputeAngle(engine::Vec2 ri) {
  float length = ri.Length();
  if (length == 0) return 0;
  // Rounding could push the ratio just past 1, where acos returns NaN.
  float cosine = std::clamp(ri.x / length, -1.0f, 1.0f);
  float angle = std::acos(cosine) * 180.0f / 3.14159265f;
  // acos covers only 0 to 180, so downward vectors are mirrored: (0, -1) gives 90, then 270.
  return ri.y < 0 ? 360 - angle : angle;
}

float Turret::DrawFireRate(engine::Random& random, int level, float upperFloor) {
  float x = static_cast<float>(level) * 0.05f;
  // With a floor of 1.5, level 0 draws between 2 and 4 seconds, and level 50 between 0.5 and 1.5.
  return random.Range(std::max(2 - x, 0.5f), std::max(4 - x, upperFloor));
}

void Turret::CreateClock(float upperFloor) {
  fireRate = DrawFireRate(scene().random(), BlockChunk::LEVEL, upperFloor);
  lastFire = 0;
  myTime = 0;
  layer = scene().Find("layer_ticle");
}

bool Turret::Due() {
  GameManager* run = GameManager::instance();
  if (!run || !run->running()) return false;
  TimeManager* clock = TimeManager::instance();
  if (clock && clock->enemyTimeScale() == 0) return false;
  // Time is added only past both tests, so a freeze delays the next shot instead of using up its
  // wait.
  myTime += scene().clock().deltaTime();
  if (myTime - lastFire < fireRate) return false;
  lastFire = myTime;
  return true;
}

void Turret::MakeBullet(engine::Vec3 at, engine::Vec2 direction) {
  if (!laserBullet) return;
  engine::GameObject& bullet = scene().Instantiate(*laserBullet, at, layer);
  // A bullet flies along its rotation, so this line is what sends it toward the aim.
  bullet.transform().setRotation(ComputeAngle(direction));
  if (auto* flight = bullet.GetComponent<LaserBullet>()) flight->direction(direction);
}

void Turret::PlayShoot() const {
  CameraFollow* follow = CameraFollow::instance();
  if (!follow) return;
  float distance = std::abs(transform().position().x - follow->transform().position().x);
  if (distance >= follow->camHorzExtent()) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(sound_shoot);
}

engine::TweenManager& Turret::tweens() const {
  return scene().Service<engine::TweenManager>();
}

}  // namespace game
