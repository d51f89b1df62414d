#pragma once
// The pick-ups ("PowerupMagnet", "PowerupShield", "PowerupFreeze", "PowerupSong", "PowerupSkin")
// with their pick effect ("PowerupPickEffect"), the chooser ("PowerupGenerator"), the score sprite
// ("GotOne", handed to "EffectManager") and the speed-up burst "ArrowParticles" on the camera.
#include "engine/core/scene.h"
#include "game/pickups/powerup.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

namespace game {

class PickupObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static const engine::Template& AddPowerup(engine::Scene& scene, const char* name,
                                            Powerup::TypePowerup type,
                                            const engine::Template& effect);
  static void BuildGenerator(engine::Scene& scene, const engine::Template& effect);
  static void BuildGotOne(engine::Scene& scene);
  static void BuildArrows(engine::Scene& scene);
};

}  // namespace game
