/*
 * Runs a particle from its random setup to its removal. OnCreate draws the skin, drift, scale and
 * beat type; OnFrame then applies beat pushes and checks whether the view has passed. The
 * isCollect and isDead flags are acted on at the end of OnFrame, which destroys the object.
 */
#include "game/world/ticle.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/beat_detection.h"
#include "game/audio/sound_manager.h"
#include "game/world/camera_follow.h"

namespace game {

void Ticle::OnCreate() {
  engine::Random& random = scene().random();
  auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  int count = skins ? static_cast<int>(skins->size()) : 0;
  int pick = random.Range(0, count);
  if (sprite && count > 0) sprite->sprite = (*skins)[static_cast<std::size_t>(pick)];
  body_ = gameObject().GetComponent<engine::Rigidbody2D>();
  engine::Vec2 force{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  if (body_) body_->AddForce(force * 14);
  // About half the particles answer to kicks, the rest to snares.
  the_kick = random.Value() >= 0.5f;
  float s = random.Range(0.8f, 1.2f);
  transform().setLocalScale({s, s, s});
}

void Ticle::OnFrame() {
  if ((BeatDetection::THEKICK == 2 && the_kick) || (BeatDetection::THESNARE == 2 && !the_kick)) {
    BeatPush();
  }
  engine::Camera* cam = engine::Camera::Main(scene());
  CameraFollow* follow = CameraFollow::instance();
  // Dead once its right edge is behind the view's left edge: with the camera at 1000 and a half
  // width of 480, that means x below 1000 - 480 - 15 = 505.
  if (cam && follow &&
      cam->transform().position().x >
          transform().position().x + SIZE.x * 0.5f + follow->camHorzExtent()) {
    isDead = true;
  }
  // Collecting comes first, so a particle touched in the frame it falls behind still plays its
  // sound.
  if (_isCollect) {
    Collect();
  } else if (isDead) {
    Die();
  }
}

// The signs turn after each push, so the next one heads another way.
void Ticle::BeatPush() {
  engine::Random& random = scene().random();
  // Each axis gets a speed between 50 and 100, signed by last_push_dir.
  float px = random.Range(1.0f, 2.0f) * last_push_dir.x * 50;
  float py = random.Range(1.0f, 2.0f) * last_push_dir.y * 50;
  push = {px, py};
  float v = random.Value();
  if (v >= 0.66f) {
    last_push_dir.x = -last_push_dir.x;
  } else if (v >= 0.33f) {
    last_push_dir.y = -last_push_dir.y;
  } else {
    last_push_dir = {-last_push_dir.x, -last_push_dir.y};
  }
  // Replaces the velocity instead of adding to it, so repeated beats don't build up speed.
  if (body_) body_->setVelocity(push);
}

void Ticle::Collect() {
  if (SoundManager* sound = SoundManager::instance(); sound && sound_collect) {
    sound->PlaySingle(sound_collect);
  }
  scene().Destroy(gameObject());
}

void Ticle::Die() {
  scene().Destroy(gameObject());
}

}  // namespace game
