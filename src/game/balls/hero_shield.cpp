/*
 * Plays a shield's raise and burst as paired scale and fade tweens, while _isUp alone decides
 * whether a hit is absorbed. ShieldUp and ShieldDown flip that flag at once and leave the visuals
 * to Animate, so the game state does not wait for a tween. TakeHit spends a raised shield through
 * ShieldDown, which makes a second hit go through.
 */
#include "game/balls/hero_shield.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sound_manager.h"

namespace game {

engine::TweenManager& HeroShield::tweens() const {
  return scene().Service<engine::TweenManager>();
}

void HeroShield::OnCreate() {
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  // Zero scale keeps the sprite out of sight until the first raise sets its own starting scale.
  transform().setLocalScale({0, 0, 1});
  rotation = {0, 0, 0.5f};
}

void HeroShield::OnFrame() {
  transform().setLocalRotation(transform().localRotation() + rotation.z);
}

void HeroShield::ShieldUp() {
  if (_isUp) return;
  _isUp = true;
  sr->color = engine::Color::White().WithAlpha(0);
  Animate({0.7f, 0.7f, 1}, {1, 1, 1}, 1, engine::Ease::OutCubic);
}

void HeroShield::ShieldDown() {
  if (!_isUp) return;
  _isUp = false;
  // No starting alpha is set here, so a burst during the raise fades from the opacity reached so
  // far.
  Animate({0.8f, 0.8f, 1}, {1.3f, 1.3f, 1}, 0, engine::Ease::InCubic);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySingle(sound_shield_down);
}

void HeroShield::Animate(engine::Vec3 from, engine::Vec3 to, float alpha, engine::Ease ease) {
  // The two tweens have different targets, the transform and the sprite, so both are killed before
  // new ones start.
  tweens().Kill(&transform());
  tweens().Kill(sr);
  transform().setLocalScale(from);
  engine::TweenScale(tweens(), transform(), to, kTweenSeconds).SetEase(ease);
  engine::SpriteRenderer* sprite = sr;
  tweens()
      .To<float>(
          sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
          alpha, kTweenSeconds)
      .SetEase(ease);
}

bool HeroShield::TakeHit() {
  if (!_isUp) return false;
  ShieldDown();
  return true;
}

}  // namespace game
