/*
 * Moves an entering body forward by up to half a view width and to a random height, then tests a
 * ball's landing spot for rock and plays the warp sound.
 */
#include "game/hazards/black_hole_core.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero.h"
#include "game/world/camera_follow.h"

namespace game {

// The camera is taken at height 0.
void BlackHoleCore::OnTriggerEntry(engine::GameObject& other) {
  CameraFollow* follow = CameraFollow::instance();
  if (!follow) return;
  engine::Random& random = scene().random();
  float x = other.transform().position().x;
  // Counted from the body's own x, not the camera's: from x 300 with a half width of 240 it lands
  // between 300 and 540.
  float dx = random.Range(0.0f, follow->camHorzExtent());
  // A half height of 320 leaves a reach of 192, so y falls between -192 and 192.
  float reach = follow->camVertExtent() - kMargin;
  float y = random.Range(-reach, reach);
  other.transform().setPosition({x + dx, y, 0});
  if (other.CompareTag("Hero")) Land(other);
}

void BlackHoleCore::Land(engine::GameObject& ball) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene());
  Hero* hero = ball.GetComponent<Hero>();
  if (physics && hero) {
    engine::Vec2 at = ball.transform().position().xy();
    if (physics->OverlapCircle(at, Hero::SIZE.x * 0.5f, scene().layers().Mask({"Block"}))) {
      hero->TakeHit(true);
    }
  }
  // Reached only through the Hero tag, so other bodies are thrown without a sound.
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(sound_warp);
}

}  // namespace game
