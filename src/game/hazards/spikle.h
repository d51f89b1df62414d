#pragma once
// A spike ball: a cave piece that stays put or runs along a straight or round track, throbs on
// every kick of the music, and kills the ball touching it, then shrinks away.
#include <array>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class CircleCollider2D;
class GameObject;
struct Template;
}  // namespace engine

namespace game {

class Spikle : public engine::Component {
 public:
  enum class SpikleBehav { Static = 0, UpDown = 1, LeftRight = 2, Circle = 3 };

  // From aMin to aMax and back again as aValue grows.
  static float PingPong(float aValue, float aMin, float aMax);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Starts the death animation once.
  void Die();

  // Set by a live ball that collides with the spike ball.
  bool isDead() const { return _isDead; }
  void isDead(bool value) { _isDead = value; }
  float speed() const { return speed_; }
  engine::GameObject* path() const { return path_; }

  SpikleBehav behav = SpikleBehav::Static;
  // Half length of a straight track, radius of the round one.
  float path_size = 100;
  const engine::Template* spikle_path_pref = nullptr;
  // Beat punch: strength, duration, vibrato, elasticity.
  float s = 0.3f;
  float d = 0.1f;
  int v = 10;
  float e = 10;

 private:
  void Step();
  void Throb();
  void Place();
  void MakePath();
  void PlacePowerup();

  bool flagDead = true;
  bool _isDead = false;
  engine::CircleCollider2D* cc = nullptr;
  float speed_ = 100;
  engine::Vec3 origin;
  float myTime = 0;
  float circle_rad = 0;
  std::array<engine::Vec2, 2> left_right_path;
  std::array<engine::Vec2, 2> up_down_path;
  engine::GameObject* path_ = nullptr;
};

}  // namespace game
