#pragma once
// The shield around a ball: absorbs one hit, animating in when raised and bursting when lowered.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/vec3.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
class TweenManager;
}  // namespace engine

namespace game {

class HeroShield : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  void ShieldUp();
  void ShieldDown();
  // True when the shield was up and took the hit.
  bool TakeHit();
  bool isUp() const { return _isUp; }

  std::shared_ptr<const engine::AudioClip> sound_shield_down;

 private:
  static constexpr float kTweenSeconds = 0.3f;

  engine::TweenManager& tweens() const;
  // A raise or lower cuts the other's animation short.
  void Animate(engine::Vec3 from, engine::Vec3 to, float alpha, engine::Ease ease);

  bool _isUp = false;
  engine::SpriteRenderer* sr = nullptr;
  engine::Vec3 rotation{0, 0, 0.5f};
};

}  // namespace game
