#pragma once
// What both laser turrets share: the bullet template, the firing sound and the turret's own clock,
// which draws its interval from the difficulty level and counts only while hazards may act.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {
class GameObject;
class TweenManager;
struct Template;
}  // namespace engine

namespace game {

class Turret : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  // The cannon turns toward its aim for this long before the shot leaves.
  static constexpr float kAimSeconds = 0.2f;

  // Degrees from +x, 0 to 360, counter-clockwise.
  static float ComputeAngle(engine::Vec2 ri);
  // Seconds between shots at `level`; the upper bound never drops below `upperFloor`.
  static float DrawFireRate(engine::Random& random, int level, float upperFloor);

  const engine::Template* laserBullet = nullptr;
  Clip sound_shoot;
  float fireRate = 0;
  float lastFire = 0;
  float myTime = 0;

 protected:
  void CreateClock(float upperFloor);
  // Counts the frame while the run is on and hazards are not frozen; true when a shot is due,
  // which it then books as fired.
  bool Due();
  void MakeBullet(engine::Vec3 at, engine::Vec2 direction);
  // Only a turret within half a view of the camera is heard.
  void PlayShoot() const;
  engine::TweenManager& tweens() const;

 private:
  engine::GameObject* layer = nullptr;
};

}  // namespace game
