#pragma once
// The cave's pictures, drawn in code: a rock tile that repeats seamlessly, spikes and crystals,
// the backdrop's silhouettes, the particles' glowing skins and the goal gate.
#include <vector>

#include "engine/render/pixel_buffer.h"
#include "engine/render/sprite.h"

namespace game {

class CaveArt {
 public:
  // Pixels per world unit of the backdrop strip: its silhouettes are soft, so coarse is enough.
  static constexpr float kStripPixelsPerUnit = 0.5f;

  // One `cell` world units square of rock; bricks repeat it once per cell, and it tiles
  // without a seam in both directions.
  static engine::Sprite Rock(float cell);
  static engine::PixelBuffer RockPixels(int size);
  // Points up; ceiling spikes flip it. The rare one is a taller glowing crystal.
  static engine::Sprite Spike(float cell, bool rare);
  // A white sheet 4 by 64 world units, dimmer towards its top and bottom: the sky's backdrop,
  // tinted and stretched.
  static engine::Sprite Sky();
  // The cave walls far behind, as a strip `width` by `height` world units whose two ends meet.
  static engine::Sprite FarRock(float width, float height);
  static std::vector<engine::Sprite> TicleSkins(float size);
  static engine::Sprite GoalBand(float width, float height);
};

}  // namespace game
