/*
 * Each frame first destroys a bullet that is spent or out of view; otherwise, unless hazards are
 * frozen, it moves the bullet and tests its new centre against the ball layer. A hit only sets the
 * dead flag, so the object goes on the following frame.
 */
#include "game/hazards/laser_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/trail_renderer.h"
#include "game/balls/hero.h"
#include "game/hazards/time_manager.h"
#include "game/pickups/effect_manager.h"
#include "game/world/camera_follow.h"

namespace game {

void LaserBullet::OnCreate() {
  if (auto* trail = gameObject().GetComponent<engine::TrailRenderer>()) {
    trail->sortingLayerName = "Items";
    trail->sortingOrder = 0;
  }
  physics = engine::PhysicsWorld::Of(scene());
  heroMask = scene().layers().Mask({"Hero"});
}

void LaserBullet::OnFrame() {
  // Comes before the freeze test, so spent bullets are removed even while hazards are frozen.
  if (OutOfView() || _isDead) {
    scene().Destroy(gameObject());
    return;
  }
  TimeManager* clock = TimeManager::instance();
  if (clock && clock->enemyTimeScale() == 0) return;
  Fly(scene().clock().deltaTime());
}

// The vertical tests take the camera at height 0.
bool LaserBullet::OutOfView() const {
  CameraFollow* follow = CameraFollow::instance();
  if (!follow) return false;
  engine::Vec3 p = transform().position();
  float v = follow->camVertExtent();
  float camX = follow->transform().position().x;
  // The right edge is not tested, so a bullet ahead of the view lives until the camera passes it.
  // The longer side, 18, pads the vertical limits: with a half height of 320 the bullet goes above
  // y 338.
  return p.y - SIZE.x > v || camX > p.x + SIZE.x * 0.5f + follow->camHorzExtent() ||
         p.y + SIZE.x < -v;
}

void LaserBullet::Fly(float dt) {
  engine::Vec3 p = transform().position();
  // The course comes from the transform's rotation, not from the stored direction, so whoever
  // makes a bullet must rotate it. At speed 200 a step of 0.02 seconds covers 4 units.
  p += engine::Vec3(transform().TransformDirection({1, 0}).Normalized() * (speed * dt), 0);
  transform().setPosition(p);
  engine::Collider2D* found = physics ? physics->OverlapPoint(p.xy(), heroMask) : nullptr;
  if (!found) return;
  // The collider found may sit on a child of the ball, so the search also climbs the parents.
  Hero* hero = found->gameObject().GetComponentInParent<Hero>();
  if (!hero) return;
  _isDead = true;
  hero->TakeHit(false);
  if (EffectManager* effects = EffectManager::instance()) effects->AddBulletHitEffect(p);
}

}  // namespace game
