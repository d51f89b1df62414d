#pragma once
// One player ball: pushes itself right, jumps on every tap, collects particles, scores on goal
// lines and dies on hazards unless its shield takes the hit.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
class TweenManager;
}  // namespace engine

namespace game {

class HeroMagnet;
class HeroShield;

class Hero : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  // Raised at most once per ball, when it dies or is removed.
  using OnDie = std::function<void(Hero&)>;

  // Nominal size at grow 1; the radius of every proximity test is SIZE.x * 0.5 whatever grow is.
  static constexpr engine::Vec2 SIZE{68, 68};

  // The ball's own pieces, handed over by the template that builds them beside the ball.
  struct Parts {
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* collider = nullptr;
    engine::TrailRenderer* trail = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    HeroShield* shield = nullptr;
    HeroMagnet* magnet = nullptr;
    engine::ParticleSystem* blood = nullptr;
  };
  explicit Hero(const Parts& parts);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysics() override;
  void OnCollisionEntry(const engine::Collision& collision) override;
  void OnTriggerEntry(engine::GameObject& other) override;

  void Morphosis();
  void Freeze();
  void OnStartGame();
  void Grow(float g);
  void SetGrow(float g);
  engine::Vec3 ComputeScale();
  void ShieldUp();
  void MagnetUp();
  void MagnetDown();
  void TakeHit(bool forceDead);
  void Die();
  void Garbage();

  bool isDead() const { return _isDead; }
  engine::Transform& body() const;

  float moveForce = 365;
  float maxSpeed = 150;
  float jumpForce = 150;
  Clip sound_dead;
  std::vector<Clip> sound_cross_goal;
  int goal_mark = -1;
  bool jump = false;
  float xDirection = 1;
  float grow = 1;
  engine::Rigidbody2D* rb2d = nullptr;
  OnDie onDie;

 private:
  static constexpr float kMaxSpeedCap = 400;
  static constexpr float kGoalSpeedStep = 10;

  engine::TweenManager& tweens() const;
  void Wobble();
  void CollectTicle();
  void CrossGoal(int mark);
  void RaiseOnDie();

  bool flagDead = true;
  bool _isDead = false;
  engine::SpriteRenderer* sr = nullptr;
  engine::CircleCollider2D* c_collider = nullptr;
  engine::TrailRenderer* tr = nullptr;
  HeroShield* hero_shield = nullptr;
  HeroMagnet* hero_magnet = nullptr;
  engine::ParticleSystem* particles_blood = nullptr;
  float tempGravity = 0;
};

}  // namespace game
