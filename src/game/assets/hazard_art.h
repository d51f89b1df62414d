#pragma once
// The hazards' pictures, drawn in code: turrets with their barrels and bolts, spike balls and
// their tracks, the striped cross, the grinning troll ball and the black hole's swirl. Sizes
// are world units; the pictures hold twice as many pixels.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace game {

class HazardArt {
 public:
  static constexpr float kTurretWidth = 56;
  static constexpr float kCannonLength = 40;
  static constexpr float kMultiRadius = 26;
  static constexpr float kSpikleRadius = 24;
  static constexpr float kCrossArm = 180;
  static constexpr float kCrossBar = 20;
  static constexpr float kBlackHoleRadius = 64;

  static engine::Sprite TurretBase();
  // Pivot near its foot, so it turns about the base.
  static engine::Sprite Cannon();
  static engine::Sprite MultiTurret();
  static engine::Sprite Bullet();
  static engine::Sprite SpikleBody();
  // A dash and a gap, repeated along a track.
  static std::shared_ptr<engine::Texture> TrackDash();
  static engine::Sprite Cross();
  static engine::Sprite TrollBall();
  static engine::Sprite BlackHole();
};

}  // namespace game
