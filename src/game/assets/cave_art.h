#pragma once
// The cave's pictures, drawn in code: a rock tile that repeats seamlessly, spikes, the backdrop
// strip's far rock and the particles' skins.
#include <vector>

#include "engine/render/sprite.h"

namespace game {

class CaveArt {
 public:
  // One cell of rock; bricks repeat it once per cell.
  static engine::Sprite Rock(int cell);
  // Points up; ceiling spikes flip it. The rare one is a taller crystal.
  static engine::Sprite Spike(int cell, bool rare);
  // The far wall behind the cave, as wide as a strip.
  static engine::Sprite FarRock(int width, int height);
  static std::vector<engine::Sprite> TicleSkins(int size);
  static engine::Sprite GoalBand(int width, int height);
};

}  // namespace game
