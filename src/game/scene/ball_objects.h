#pragma once
// The player balls: the ball template "Hero", the layer "layer_hero" that parents every ball, and
// the ball manager. Also the ball's physics tuning: mass, gravity, material and layer pairs.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

class HeroMagnet;
class HeroShield;

class BallObjects {
 public:
  // A tap's impulse (150 / 60 = 2.5) on this mass gives 400 units/s up: a hop of
  // 400² / (2 × 800) = 100 units, about one and a half ball heights.
  static constexpr float kMass = 0.00625f;
  // World gravity in units/s²: a ball falls from mid-view out of the 640-unit view in about 0.9 s.
  static constexpr float kGravity = 800;
  static constexpr float kGravityScale = 1;
  // No damping and no friction: the speed cap holds the pace without a stutter of the push.
  static constexpr float kDrag = 0;
  static constexpr float kFriction = 0;
  static constexpr float kBounciness = 0.2f;
  static constexpr float kMagnetRadius = 300;
  static constexpr float kMagnetForce = -3;

  static void Build(engine::Scene& scene);

 private:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  // What every ball shares: drawn and rendered once per scene load.
  struct HeroKit {
    engine::Sprite body;
    engine::Sprite shield;
    std::shared_ptr<engine::Texture> spark;
    Clip soundDead;
    std::vector<Clip> soundCrossGoal;
    Clip soundShieldDown;
  };

  static void SetPhysics(engine::Scene& scene);
  static void BuildHero(engine::GameObject& root, const HeroKit& kit);
  static engine::SpriteRenderer& AddBody(engine::GameObject& root, const engine::Sprite& art);
  static HeroShield& AddShield(engine::GameObject& root, const HeroKit& kit);
  static HeroMagnet& AddMagnet(engine::GameObject& root);
  static engine::ParticleSystem& AddBlood(engine::GameObject& root,
                                          const std::shared_ptr<engine::Texture>& spark);
};

}  // namespace game
