/*
 * Runs one ball from spawn to removal. Input and physics are split: OnFrame notes a tap and
 * handles death and removal, while OnPhysics applies the push, the speed cap and the waiting jump,
 * then looks for a ticle to collect. A fatal hit marks the ball in TakeHit, and a later running
 * frame carries out Die. The root carries the size set by grow and the body child carries the
 * shakes and punches, so the two scales do not overwrite each other.
 */
#include "game/balls/hero.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero_magnet.h"
#include "game/balls/hero_manager.h"
#include "game/balls/hero_shield.h"
#include "game/collections/skins_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_world.h"
#include "game/flow/goal_line.h"
#include "game/hazards/spikle.h"
#include "game/pickups/effect_manager.h"
#include "game/world/camera_follow.h"
#include "game/world/ticle.h"

namespace game {

namespace {
void PlaySingle(const Hero::Clip& clip) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(clip);
}

bool Running() {
  GameManager* manager = GameManager::instance();
  return manager && manager->running();
}
}  // namespace

engine::TweenManager& Hero::tweens() const {
  return scene().Service<engine::TweenManager>();
}

engine::Transform& Hero::body() const {
  return *transform().GetChild(0);
}

Hero::Hero(const Parts& parts)
    : rb2d(parts.body),
      sr(parts.sprite),
      c_collider(parts.collider),
      tr(parts.trail),
      hero_shield(parts.shield),
      hero_magnet(parts.magnet),
      particles_blood(parts.blood) {}

void Hero::OnCreate() {
  transform().setLocalScale({0, 0, 0});
  tr->sortingLayerName = "Hero";
  tr->sortingOrder = -1;
  Wobble();
}

void Hero::Wobble() {
  engine::Random& random = scene().random();
  engine::ShakeSettings wobble;
  wobble.duration = random.Range(2.0f, 2.5f);
  float strength = random.Range(0.15f, 0.2f);
  wobble.strength = {strength, strength, strength};
  wobble.randomness = random.Range(60.0f, 80.0f);
  wobble.vibrato = 2;
  wobble.fadeOut = true;
  engine::ShakeScale(tweens(), body(), wobble).SetLoops(-1);
}

void Hero::OnStart() {
  Morphosis();
}

void Hero::OnEnable() {
  GameManager::onStartGame->Subscribe(this, [this] { OnStartGame(); });
}

void Hero::OnDisable() {
  GameManager::onStartGame->Unsubscribe(this);
}

void Hero::Morphosis() {
  SkinsManager* skins = SkinsManager::instance();
  if (!skins) return;
  const SkinsManager::SkinDTO& skin = skins->GetSelectedSkin();
  tr->material().setColor(skin.trail_color);
  // A skin without a picture keeps the template's, so the ball never turns invisible.
  if (skin.game_skin) sr->sprite = skin.game_skin;
}

// Saves the gravity for OnStartGame to give back. Calling it twice would save 0, and a ball that
// hears the start event without it gets tempGravity's initial 0.
void Hero::Freeze() {
  tempGravity = rb2d->gravityScale();
  rb2d->setGravityScale(0);
}

void Hero::OnStartGame() {
  rb2d->setGravityScale(tempGravity);
  jump = true;
}

void Hero::Grow(float g) {
  // The argument is in hundredths: 2 adds 0.02 to grow.
  grow += g * 0.01f;
  transform().setLocalScale(ComputeScale());
}

void Hero::SetGrow(float g) {
  grow = g;
  transform().setLocalScale(ComputeScale());
  engine::PunchScale(tweens(), body(), {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1);
}

engine::Vec3 Hero::ComputeScale() {
  tr->startWidth = grow * SIZE.x * 0.8f;
  tr->time = grow * 0.6f;
  return {grow, grow, grow};
}

void Hero::ShieldUp() {
  if (hero_shield) hero_shield->ShieldUp();
}

void Hero::MagnetUp() {
  if (hero_magnet) hero_magnet->MagnetUp();
}

void Hero::MagnetDown() {
  if (hero_magnet) hero_magnet->MagnetDown();
}

void Hero::OnFrame() {
  if (!Running()) return;
  engine::Camera* cam = engine::Camera::Main(scene());
  CameraFollow* follow = CameraFollow::instance();
  // Comes before the death check so that dead balls left behind are removed too. With the camera
  // at 1000 and a horizontal extent of 480, the ball goes once its x is below 486.
  if (cam && follow &&
      transform().position().x + SIZE.x * 0.5f + follow->camHorzExtent() <
          cam->transform().position().x) {
    Garbage();
    return;
  }
  if (_isDead) {
    Die();
    return;
  }
  // Only latched here and used up by the next OnPhysics that runs, so two taps before one physics
  // step give a single jump.
  if (scene().input().TapThisFrame()) jump = true;
}

void Hero::OnPhysics() {
  if (!Running() || _isDead) return;
  if (xDirection * rb2d->velocity().x < maxSpeed) {
    rb2d->AddForce({xDirection * moveForce, 0});
  }
  engine::Vec2 v = rb2d->velocity();
  if (std::fabs(v.x) > maxSpeed) rb2d->setVelocity({std::copysign(maxSpeed, v.x), v.y});
  if (jump) {
    // Clearing the vertical speed first makes a jump equally strong whether the ball is rising or
    // falling.
    rb2d->setVelocity({rb2d->velocity().x, 0});
    rb2d->AddForce({0, jumpForce / 60}, engine::Rigidbody2D::ForceMode::Impulse);
    jump = false;
  }
  CollectTicle();
}

void Hero::CollectTicle() {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene());
  if (!physics) return;
  engine::Collider2D* hit = physics->OverlapCircle(transform().position().xy(), SIZE.x * 0.5f,
                                                   scene().layers().Mask({"Ticle"}));
  Ticle* ticle = hit ? hit->gameObject().GetComponentInParent<Ticle>() : nullptr;
  if (!ticle || ticle->isCollect()) return;
  if (HeroManager* manager = HeroManager::instance()) manager->GrowOne(2, *this);
  // The mark stops later steps and other balls from counting the same ticle again.
  ticle->isCollect(true);
}

void Hero::OnTriggerEntry(engine::GameObject& other) {
  if (!other.CompareTag("Goal") || _isDead) return;
  if (GoalLine* line = other.GetComponentInParent<GoalLine>()) CrossGoal(line->mark);
}

void Hero::CrossGoal(int mark) {
  // Repeated contact with the same line counts once, since only a mark different from the last one
  // gets through.
  if (mark == goal_mark) return;
  goal_mark = mark;
  engine::Random& random = scene().random();
  engine::ShakeSettings shake;
  shake.duration = 0.5f;
  shake.strength = {0.5f, 0.5f, 0.5f};
  shake.vibrato = 10;
  shake.randomness = random.Range(60.0f, 80.0f);
  shake.fadeOut = true;
  engine::ShakeScale(tweens(), body(), shake);
  EffectManager* effects = EffectManager::instance();
  // From 150 in steps of 10, the cap of 400 is reached after 25 lines.
  if (maxSpeed < kMaxSpeedCap) {
    maxSpeed += kGoalSpeedStep;
    if (effects) effects->AddAccelEffect(goal_mark);
  }
  if (GameWorld* world = GameWorld::instance()) world->AddScore();
  if (effects) effects->AddGotOneEffect(transform().position());
  if (!sound_cross_goal.empty()) {
    int pick = random.Range(0, static_cast<int>(sound_cross_goal.size()));
    PlaySingle(sound_cross_goal[pick]);
  }
}

void Hero::OnCollisionEntry(const engine::Collision& collision) {
  engine::GameObject& other = *collision.other;
  if (other.CompareTag("Spikle")) {
    if (_isDead) return;
    // Done before TakeHit, so the spikle is marked dead even when the shield absorbs the hit.
    if (Spikle* spikle = other.GetComponentInParent<Spikle>()) spikle->isDead(true);
    TakeHit(false);
  } else if (other.CompareTag("Spike")) {
    TakeHit(false);
  }
}

void Hero::TakeHit(bool forceDead) {
  if (_isDead) return;
  if (hero_shield && hero_shield->TakeHit() && !forceDead) return;
  MagnetDown();
  gameObject().setLayer(scene().layers().NameToLayer("HeroDead"));
  tr->SetEnabled(false);
  _isDead = true;
}

void Hero::Die() {
  // OnFrame calls this again for as long as the dead ball remains, so flagDead limits the effects
  // to one time.
  if (!flagDead) return;
  flagDead = false;
  // The endless wobble drives the same scale as the shrink below and would go on fighting it.
  tweens().Kill(&body(), true);
  engine::TweenScale(tweens(), body(), {0, 0, 0}, 0.3f).SetEase(engine::Ease::OutCubic);
  particles_blood->Emit(static_cast<int>(20 * grow * grow) + 5);
  c_collider->SetEnabled(false);
  rb2d->Sleep();
  RaiseOnDie();
  PlaySingle(sound_dead);
}

void Hero::RaiseOnDie() {
  if (!onDie) return;
  // Moving the callback out and clearing it before the call means that dying and then being
  // removed reports one loss, even if the callback leads back here.
  OnDie raise = std::move(onDie);
  onDie = nullptr;
  raise(*this);
}

void Hero::Garbage() {
  // Reported while the ball still exists, so HeroManager can drop its pointer before the object is
  // destroyed.
  RaiseOnDie();
  scene().Destroy(gameObject());
}

}  // namespace game
