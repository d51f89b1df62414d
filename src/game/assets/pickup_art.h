#pragma once
// The pick-ups' pictures, one hue and white sign per kind on a glowing disc, the score sprite
// and the arrow of the speed-up burst, drawn in code at twice their world size in pixels.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/pickups/powerup.h"

namespace game {

class PickupArt {
 public:
  static constexpr float kPowerupRadius = 24;

  static engine::Sprite Powerup(Powerup::TypePowerup type);
  // "+1".
  static engine::Sprite GotOne();
  static std::shared_ptr<engine::Texture> Arrow();
  // A hot white dot in a soft halo: sparks of hits, picks and bursts, tinted per particle.
  static std::shared_ptr<engine::Texture> Spark();
};

}  // namespace game
